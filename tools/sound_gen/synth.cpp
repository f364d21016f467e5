/*
 * Produces sound as doubles one frame at a time, shapes whole buffers, and turns them into 16-bit
 * samples. Oscillators and filters carry phase or memory from call to call, so every voice needs
 * its own object, called once per output frame. Envelopes hold no running state and can be read at
 * any time. Buffer helpers work in place, and levels may exceed 1.0 until the final conversion
 * clamps them.
 */
#include "tools/sound_gen/synth.h"

#include <algorithm>
#include <cmath>

namespace tools::sound_gen {

std::uint64_t Rng::Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
}

// The top 53 bits fit a double exactly, so dividing by 2^53 can never round up to 1.0.
double Rng::Uniform() {
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}
double Rng::Signed() {
    return Uniform() * 2.0 - 1.0;
}
// With n of 1 or less no number is drawn, so the sequence does not advance.
int Rng::Below(int n) {
    return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n));
}

double MidiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

namespace {
// The correction PolyBLEP adds around a step at phase 0 (t in [0,1), dt = phase per frame).
double Blep(double t, double dt) {
    // Just after the wrap this runs from -1 up to 0. Saw subtracts it: at phase 0.05 with dt 0.1
    // it gives -0.25, lifting -0.9 to -0.65.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

double Osc::Advance(double hz) {
    const double dt = std::clamp(hz / kRate, 0.0, 0.5);
    phase += dt;
    if (phase >= 1.0) phase -= std::floor(phase);
    return dt;
}

double Osc::Sine(double hz) {
    const double v = std::sin(2.0 * kPi * phase);
    Advance(hz);
    return v;
}

double Osc::Saw(double hz) {
    const double dt = std::clamp(hz / kRate, 1e-9, 0.5);
    const double v = 2.0 * phase - 1.0 - Blep(phase, dt);
    Advance(hz);
    return v;
}

double Osc::Pulse(double hz, double duty) {
    const double dt = std::clamp(hz / kRate, 1e-9, 0.5);
    double v = phase < duty ? 1.0 : -1.0;
    v += Blep(phase, dt);
    // Phase measured from the falling edge: phase 0.3 with duty 0.25 gives 0.05. That step goes
    // down, so its correction is subtracted.
    double t2 = phase + 1.0 - duty;
    t2 -= std::floor(t2);
    v -= Blep(t2, dt);
    Advance(hz);
    // Centred: a narrow pulse otherwise carries a constant offset of 2 * duty - 1.
    return v - (2.0 * duty - 1.0);
}

double Osc::Triangle(double hz) {
    const double v = 1.0 - 4.0 * std::fabs(phase - 0.5);
    Advance(hz);
    return v;
}

double Adsr::At(double t, double gate) const {
    auto held = [&](double x) {
        if (x < attack) return x / attack;
        if (x < attack + decay) return 1.0 - (1.0 - sustain) * (x - attack) / decay;
        return sustain;
    };
    if (t < 0.0) return 0.0;
    if (t < gate) return held(t);
    const double x = (t - gate) / release;
    if (x >= 1.0) return 0.0;
    const double fall = 1.0 - x;
    // Release starts from the level reached at the gate, so an early gate does not jump. With
    // attack 0.1 and gate 0.05 it starts at 0.5 and is 0.125 halfway through.
    return held(gate) * fall * fall;
}

void OnePole::SetCutoff(double cutoffHz) {
    a_ = 1.0 - std::exp(-2.0 * kPi * std::clamp(cutoffHz, 1.0, kRate * 0.49) / kRate);
}

double OnePole::LowPass(double x) {
    z_ += a_ * (x - z_);
    return z_;
}

void Svf::Set(double cutoffHz, double q) {
    // Staying below half the sample rate keeps the tangent finite and positive.
    g_ = std::tan(kPi * std::clamp(cutoffHz, 10.0, kRate * 0.45) / kRate);
    k_ = 1.0 / std::max(0.1, q);
}

// Advances both integrators and yields all three outputs together, so asking for two outputs of
// one input would step the filter twice.
void Svf::Tick(double x) {
    const double a1 = 1.0 / (1.0 + g_ * (g_ + k_));
    const double a2 = g_ * a1;
    const double a3 = g_ * a2;
    const double v3 = x - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    lp_ = v2;
    bp_ = v1;
    hp_ = x - k_ * v1 - v2;
}

double Svf::LowPass(double x) {
    Tick(x);
    return lp_;
}
double Svf::BandPass(double x) {
    Tick(x);
    return bp_;
}
double Svf::HighPass(double x) {
    Tick(x);
    return hp_;
}

void MixInto(Samples& dst, const Samples& src, std::size_t at, double gain) {
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0);
    for (std::size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

void MixWrapped(Samples& loop, const Samples& src, std::size_t at, double gain) {
    const std::size_t n = loop.size();
    if (n == 0) return;
    // In a 100-frame loop, 20 frames placed at 90 fill 90 to 99, then 0 to 9.
    for (std::size_t i = 0; i < src.size(); ++i) loop[(at + i) % n] += src[i] * gain;
}

void Normalize(Samples& s, double peak) {
    double loudest = 0.0;
    for (double v : s) loudest = std::max(loudest, std::fabs(v));
    if (loudest < 1e-12) return;
    const double scale = peak / loudest;
    for (double& v : s) v *= scale;
}

void FadeEnds(Samples& s, double inSeconds, double outSeconds) {
    // Fades longer than the clip are cut to its length; where both overlap, their gains multiply.
    const std::size_t in = std::min(s.size(), Frames(inSeconds));
    const std::size_t out = std::min(s.size(), Frames(outSeconds));
    for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<double>(i) / static_cast<double>(in);
    for (std::size_t i = 0; i < out; ++i)
        s[s.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(out);
}

std::vector<std::int16_t> ToPcm16(const Samples& s) {
    std::vector<std::int16_t> pcm(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::clamp(std::lround(s[i] * 32767.0), -32767L, 32767L));
    return pcm;
}

}  // namespace tools::sound_gen
