/*
 * Turns one musical note into a mono buffer of samples, picking a synthesis recipe by instrument.
 * Each recipe sizes its buffer, then fills it sample by sample from oscillators, filters and an
 * envelope that are local to the call, so no note inherits phase or filter state from another.
 * Pitched voices follow the note's pitch and gate; the drums have fixed lengths and ignore both.
 * The drums also draw noise from the caller's generator, so the order in which notes are rendered
 * changes their noise.
 */
#include "tools/sound_gen/instruments.h"

#include <algorithm>
#include <cmath>

namespace tools::sound_gen {

namespace {

// Falls from 1 at t = 0 to about 0.37 at t = tau and under 0.01 at five tau; tau must not be zero.
double Decay(double t, double tau) {
    return std::exp(-t / tau);
}

// Vibrato that fades in after the note has sounded a moment, as a player would add it.
double Vibrato(double t, double depthSemitones) {
    // Zero until 0.18 s and full from 0.38 s, so short notes stay at a steady pitch.
    const double fade = std::clamp((t - 0.18) / 0.2, 0.0, 1.0);
    // Dividing by 12 turns semitones into octaves: a depth of 0.22 swings the frequency by about
    // 1.3 percent each way.
    return std::pow(2.0, depthSemitones * fade * std::sin(2.0 * kPi * 5.3 * t) / 12.0);
}

// Sizes the buffer from the envelope, so the loop that fills it must use the same envelope and
// gate or the release will not fit.
Samples Tone(double gate, const Adsr& env, double extraTail = 0.0) {
    return Samples(Frames(env.Length(gate) + extraTail), 0.0);
}

}  // namespace

Samples RenderNote(Instrument instrument, double midi, double gate, double velocity, Rng& rng) {
    const double hz = MidiToHz(midi);
    switch (instrument) {
        case Instrument::Lead: {
            const Adsr env{0.006, 0.09, 0.65, 0.08};
            Samples s = Tone(gate, env);
            Osc a, b;
            OnePole lp(4200.0);
            for (std::size_t i = 0; i < s.size(); ++i) {
                const double t = static_cast<double>(i) / kRate;
                const double f = hz * Vibrato(t, 0.22);
                // A touch of a second, slightly detuned pulse thickens the tone.
                s[i] = lp.LowPass(0.75 * a.Pulse(f, 0.25) + 0.25 * b.Pulse(f * 1.003, 0.5)) * env.At(t, gate);
            }
            for (double& v : s) v *= velocity;
            return s;
        }
        case Instrument::SoftLead: {
            const Adsr env{0.02, 0.15, 0.7, 0.16};
            Samples s = Tone(gate, env);
            Osc a, b;
            OnePole lp(2600.0);
            for (std::size_t i = 0; i < s.size(); ++i) {
                const double t = static_cast<double>(i) / kRate;
                const double f = hz * Vibrato(t, 0.12);
                s[i] = lp.LowPass(0.7 * a.Triangle(f) + 0.3 * b.Pulse(f, 0.5)) * env.At(t, gate) * velocity;
            }
            return s;
        }
        case Instrument::Bass: {
            const Adsr env{0.004, 0.12, 0.75, 0.05};
            Samples s = Tone(gate, env);
            Osc a, b, sub;
            OnePole lp(1100.0);
            for (std::size_t i = 0; i < s.size(); ++i) {
                const double t = static_cast<double>(i) / kRate;
                // No sub-octave: phone speakers cannot play it and it would only eat headroom.
                s[i] = (0.7 * a.Triangle(hz) + 0.25 * lp.LowPass(b.Pulse(hz, 0.5)) + 0.3 * sub.Sine(hz)) *
                       env.At(t, gate) * velocity;
            }
            return s;
        }
        case Instrument::Pluck: {
            Samples s(Frames(gate + 0.25), 0.0);
            Osc a;
            Svf lp;
            for (std::size_t i = 0; i < s.size(); ++i) {
                const double t = static_cast<double>(i) / kRate;
                // The cutoff moves with time, so it is set anew for each sample: 6100 Hz at the
                // start, about 2800 Hz after 0.06 s, settling towards 900 Hz.
                lp.Set(900.0 + 5200.0 * Decay(t, 0.06), 0.9);
                // Reaches zero 0.05 s after the gate ends, well inside the 0.25 s of extra buffer.
                const double release = t < gate ? 1.0 : std::max(0.0, 1.0 - (t - gate) / 0.05);
                s[i] = lp.LowPass(a.Pulse(hz, 0.5)) * std::min(1.0, t / 0.002) * Decay(t, 0.16) * release *
                       velocity;
            }
            return s;
        }
        case Instrument::Pad: {
            const Adsr env{0.28, 0.4, 0.75, 0.5};
            Samples s = Tone(gate, env);
            Osc a, b, c;
            OnePole lp1(1500.0), lp2(1800.0);
            for (std::size_t i = 0; i < s.size(); ++i) {
                const double t = static_cast<double>(i) / kRate;
                // The two saws sit 0.35 percent above and below the pitch, so at 440 Hz they beat
                // about three times a second. The weights add up to 2.5, which the later factor of
                // 0.4 brings back to 1.
                const double raw = a.Saw(hz * 1.0035) + b.Saw(hz * 0.9965) + 0.5 * c.Triangle(hz * 0.5);
                s[i] = lp2.LowPass(lp1.LowPass(raw)) * 0.4 * env.At(t, gate) * velocity;
            }
            return s;
        }
        case Instrument::Bell: {
            // Rings 0.9 s past the gate, but never beyond 1.6 s in total, so gates over 0.7 s add
            // no length.
            const double len = std::min(gate + 0.9, 1.6);
            Samples s(Frames(len), 0.0);
            Osc mod, car;
            for (std::size_t i = 0; i < s.size(); ++i) {
                const double t = static_cast<double>(i) / kRate;
                const double m = mod.Sine(hz * 3.0) * 1.1 * Decay(t, 0.12);
                const double phase = car.phase;
                const double v = std::sin(2.0 * kPi * phase + m);
                // Called only to advance the carrier phase. The modulation is added to the phase
                // read beforehand, so it never accumulates in the carrier and the pitch stays put.
                car.Sine(hz);
                // Ramps the last 0.1 s down to zero, because the decay alone would still be
                // audible where the buffer stops.
                const double tail = std::max(0.0, 1.0 - std::max(0.0, t - (len - 0.1)) / 0.1);
                s[i] = v * std::min(1.0, t / 0.002) * Decay(t, 0.45) * tail * velocity;
            }
            return s;
        }
        case Instrument::Kick: {
            Samples s(Frames(0.32), 0.0);
            Osc o;
            for (std::size_t i = 0; i < s.size(); ++i) {
                const double t = static_cast<double>(i) / kRate;
                // Drops from 158 Hz towards 48 Hz, passing about 88 Hz after 0.028 s.
                const double f = 48.0 + 110.0 * Decay(t, 0.028);
                const double click = t < 0.004 ? rng.Signed() * 0.25 * (1.0 - t / 0.004) : 0.0;
                // Soft saturation adds the overtones that let a small speaker suggest the thump.
                s[i] = (std::tanh(1.8 * o.Sine(f)) / std::tanh(1.8) * Decay(t, 0.14) *
                            std::min(1.0, t / 0.0015) +
                        click) *
                       velocity;
            }
            // The decay still stands near a tenth of its starting level at 0.32 s, so the end is
            // faded to avoid a click.
            FadeEnds(s, 0.0, 0.02);
            return s;
        }
        case Instrument::Snare: {
            Samples s(Frames(0.22), 0.0);
            Osc o;
            OnePole hp(1400.0);
            for (std::size_t i = 0; i < s.size(); ++i) {
                const double t = static_cast<double>(i) / kRate;
                s[i] = (0.45 * o.Sine(190.0 - 30.0 * t / 0.22) * Decay(t, 0.04) +
                        0.7 * hp.HighPass(rng.Signed()) * Decay(t, 0.07)) *
                       std::min(1.0, t / 0.001) * velocity;
            }
            FadeEnds(s, 0.0, 0.02);
            return s;
        }
        case Instrument::Hat:
        case Instrument::OpenHat:
        case Instrument::Shaker: {
            const double tau = instrument == Instrument::Hat       ? 0.016
                               : instrument == Instrument::OpenHat ? 0.11
                                                                   : 0.035;
            // Five time constants leave under one percent of the level: 0.08 s for the hat, 0.55 s
            // open, 0.175 s for the shaker.
            Samples s(Frames(tau * 5.0), 0.0);
            Svf hp;
            hp.Set(instrument == Instrument::Shaker ? 5200.0 : 7000.0, 0.8);
            for (std::size_t i = 0; i < s.size(); ++i) {
                const double t = static_cast<double>(i) / kRate;
                // The shaker swells a moment before it falls, like grains thrown against a shell.
                const double attack =
                    instrument == Instrument::Shaker ? std::min(1.0, t / 0.012) : std::min(1.0, t / 0.0008);
                s[i] = hp.HighPass(rng.Signed()) * attack * Decay(t, tau) * velocity;
            }
            FadeEnds(s, 0.0, 0.01);
            return s;
        }
    }
    // Reached only by a value outside the enumerators, which yields an empty buffer.
    return {};
}

}  // namespace tools::sound_gen
