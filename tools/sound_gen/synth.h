#pragma once
// Building blocks of the sound generator: a seeded random source, band-limited oscillators,
// envelopes and filters. Everything is plain arithmetic on doubles, so the same build
// always writes the same bytes.
#include <cstdint>
#include <vector>

namespace tools::sound_gen {

inline constexpr int kRate = 22050;
inline constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

// xorshift64*: small, fast, and the same sequence everywhere (unlike std distributions).
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    std::uint64_t Next();
    double Uniform();  // [0, 1)
    double Signed();   // [-1, 1)
    int Below(int n);  // [0, n)

  private:
    std::uint64_t state_;
};

double MidiToHz(double midi);
inline std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(seconds * kRate + 0.5);
}

// Oscillators with PolyBLEP edges, so high notes do not alias at this low sample rate.
class Osc {
  public:
    double Sine(double hz);
    double Saw(double hz);
    double Pulse(double hz, double duty);
    double Triangle(double hz);
    double phase = 0.0;

  private:
    double Advance(double hz);
};

// Attack-decay-sustain-release with the gate closing at `gate` seconds.
struct Adsr {
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;
    double At(double t, double gate) const;
    double Length(double gate) const { return gate + release; }
};

class OnePole {
  public:
    explicit OnePole(double cutoffHz = 1000.0) { SetCutoff(cutoffHz); }
    void SetCutoff(double cutoffHz);
    double LowPass(double x);
    double HighPass(double x) { return x - LowPass(x); }

  private:
    double a_ = 0.0, z_ = 0.0;
};

// Topology-preserving state-variable filter: stable under fast cutoff sweeps.
class Svf {
  public:
    void Set(double cutoffHz, double q);
    double LowPass(double x);
    double BandPass(double x);
    double HighPass(double x);

  private:
    void Tick(double x);
    double g_ = 0.1, k_ = 1.0, ic1_ = 0.0, ic2_ = 0.0;
    double lp_ = 0.0, bp_ = 0.0, hp_ = 0.0;
};

// Adds `src` into `dst` starting at frame `at`, growing `dst` as needed.
void MixInto(Samples& dst, const Samples& src, std::size_t at, double gain = 1.0);
// Adds `src` into a loop of dst.size() frames, wrapping tails around to the start.
void MixWrapped(Samples& loop, const Samples& src, std::size_t at, double gain = 1.0);
// Scales so the loudest sample is `peak` (nothing happens to silence).
void Normalize(Samples& s, double peak);
// Short fades at both ends so a one-shot never starts or ends with a click.
void FadeEnds(Samples& s, double inSeconds, double outSeconds);
// Full-scale 16-bit, rounded and clamped.
std::vector<std::int16_t> ToPcm16(const Samples& s);

}  // namespace tools::sound_gen
