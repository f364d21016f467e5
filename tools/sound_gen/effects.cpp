#include "tools/sound_gen/effects.h"

#include <cmath>
#include <functional>
#include <map>

namespace tools::sound_gen {

namespace {

double Decay(double t, double tau) {
    return std::exp(-t / tau);
}

// A struck bell-like tone: FM with a bright, quickly fading modulation.
Samples Bell(double hz, double seconds, double tau, double ratio = 2.0, double index = 1.2) {
    Samples s(Frames(seconds));
    Osc mod, car;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double m = mod.Sine(hz * ratio) * index * Decay(t, tau * 0.35);
        car.phase += m * 0.02;  // phase modulation, folded into the carrier phase
        car.phase -= std::floor(car.phase);
        const double attack = std::min(1.0, t / 0.002);
        s[i] = car.Sine(hz) * attack * Decay(t, tau);
    }
    return s;
}

// A square-ish tone with a plucked envelope, the bright voice of the effects.
Samples Blip(double hz, double seconds, double duty, double tau) {
    Samples s(Frames(seconds));
    Osc o;
    OnePole soften(6000.0);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        s[i] = soften.LowPass(o.Pulse(hz, duty)) * std::min(1.0, t / 0.002) * Decay(t, tau);
    }
    return s;
}

Samples Click() {
    // A tiny wooden tick: a high sine ping with a breath of noise at the very start.
    Samples s(Frames(0.05));
    Osc o;
    Rng rng(11);
    Svf bp;
    bp.Set(3200.0, 2.0);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        s[i] = 0.7 * o.Sine(1750.0 - 600.0 * t / 0.05) * Decay(t, 0.012) +
               0.5 * bp.BandPass(rng.Signed()) * Decay(t, 0.003);
    }
    return s;
}

Samples CoinCollect() {
    // A quick sparkle up a major triad (C6 E6 G6), the last note ringing.
    Samples s;
    const double notes[] = {84, 88, 91};
    for (int k = 0; k < 3; ++k) {
        const double len = k == 2 ? 0.32 : 0.06;
        MixInto(s, Blip(MidiToHz(notes[k]), len, 0.25, k == 2 ? 0.11 : 0.05), Frames(0.045 * k), 0.55);
        MixInto(s, Bell(MidiToHz(notes[k] + 12), len, 0.08, 3.0, 0.8), Frames(0.045 * k), 0.3);
    }
    return s;
}

Samples Buy() {
    // Register-drawer clack, then a bright two-note chime (G5 over D6, then B6).
    Samples s;
    Rng rng(23);
    Samples clack(Frames(0.05));
    Svf bp;
    bp.Set(2400.0, 4.0);
    for (std::size_t i = 0; i < clack.size(); ++i)
        clack[i] = bp.BandPass(rng.Signed()) * Decay(static_cast<double>(i) / kRate, 0.01) * 3.0;
    MixInto(s, clack, 0, 0.5);
    MixInto(s, Bell(MidiToHz(79), 0.6, 0.25), Frames(0.04), 0.45);
    MixInto(s, Bell(MidiToHz(86), 0.6, 0.25), Frames(0.04), 0.35);
    MixInto(s, Bell(MidiToHz(95), 0.5, 0.2), Frames(0.12), 0.4);
    return s;
}

Samples Equip() {
    // A rising shimmer: a sine gliding up an octave and a half over filtered noise.
    const double len = 0.45;
    Samples s(Frames(len));
    Osc o, o2;
    Rng rng(37);
    Svf bp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double x = t / len;
        const double hz = 420.0 * std::pow(2.0, 1.6 * x);
        bp.Set(1200.0 + 5000.0 * x, 3.0);
        const double env = std::sin(kPi * std::min(1.0, x * 1.1)) * (1.0 - 0.3 * x);
        s[i] = env * (0.55 * o.Sine(hz) + 0.2 * o2.Triangle(hz * 2.0) + 0.25 * bp.BandPass(rng.Signed()));
    }
    MixInto(s, Bell(MidiToHz(93), 0.3, 0.1, 2.0, 0.6), Frames(0.3), 0.3);
    return s;
}

Samples Death() {
    // A sad falling "bwoo": a wobbling pulse sliding down, over a soft low thump.
    const double len = 0.75;
    Samples s(Frames(len));
    Osc o, thump;
    OnePole lp(2500.0);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double x = t / len;
        const double hz = 620.0 * std::pow(2.0, -2.3 * x) * (1.0 + 0.03 * std::sin(2.0 * kPi * 9.0 * t));
        const double env = std::min(1.0, t / 0.01) * (1.0 - x) * (1.0 - x);
        s[i] = 0.6 * lp.LowPass(o.Pulse(hz, 0.3)) * env + 0.5 * thump.Sine(80.0 - 30.0 * x) * Decay(t, 0.08);
    }
    return s;
}

Samples Water() {
    // A splash of band-passed noise with bubbles: short sine chirps rising at random.
    const double len = 0.7;
    Samples s(Frames(len));
    Rng rng(41);
    Svf bp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        bp.Set(900.0 + 1800.0 * Decay(t, 0.12), 1.2);
        s[i] = 0.5 * bp.BandPass(rng.Signed()) * std::min(1.0, t / 0.005) * Decay(t, 0.16);
    }
    for (int b = 0; b < 9; ++b) {
        const double start = 0.03 + rng.Uniform() * 0.45;
        const double hz = 500.0 + rng.Uniform() * 900.0;
        const double blen = 0.04 + rng.Uniform() * 0.05;
        Samples bubble(Frames(blen));
        Osc o;
        for (std::size_t i = 0; i < bubble.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            bubble[i] = o.Sine(hz * (1.0 + 1.5 * t / blen)) * std::sin(kPi * t / blen);
        }
        MixInto(s, bubble, Frames(start), 0.3 * (1.0 - start));
    }
    return s;
}

Samples ChestOpen() {
    // A wooden lid thunk, then a quick rising arpeggio of bells (G major).
    Samples s;
    Samples thunk(Frames(0.12));
    Osc o;
    Rng rng(53);
    OnePole lp(900.0);
    for (std::size_t i = 0; i < thunk.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        thunk[i] = (0.7 * o.Sine(140.0 - 60.0 * t / 0.12) + 0.6 * lp.LowPass(rng.Signed())) * Decay(t, 0.035);
    }
    MixInto(s, thunk, 0, 0.8);
    const double notes[] = {79, 83, 86, 91};
    for (int k = 0; k < 4; ++k)
        MixInto(s, Bell(MidiToHz(notes[k]), 0.55, 0.22, 2.0, 1.0), Frames(0.09 + 0.055 * k), 0.32);
    return s;
}

Samples FootStep() {
    // A soft thud of a sole on a block: low-passed noise and a short low sine.
    const double len = 0.09;
    Samples s(Frames(len));
    Osc o;
    Rng rng(61);
    OnePole lp(700.0);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        s[i] = (0.8 * lp.LowPass(rng.Signed()) * 2.5 + 0.5 * o.Sine(110.0 - 40.0 * t / len)) *
               std::min(1.0, t / 0.002) * Decay(t, 0.022);
    }
    return s;
}

Samples CheckPoint() {
    // A clear rising fifth (E6 then B6) on bells, with a soft pulse doubling the second.
    Samples s;
    MixInto(s, Bell(MidiToHz(88), 0.5, 0.18, 2.0, 1.0), 0, 0.5);
    MixInto(s, Bell(MidiToHz(95), 0.7, 0.3, 2.0, 1.0), Frames(0.1), 0.5);
    MixInto(s, Blip(MidiToHz(83), 0.6, 0.5, 0.18), Frames(0.1), 0.12);
    return s;
}

Samples Win() {
    // A short fanfare: C5 E5 G5 C6 in quick steps, then a held C major chord that swells
    // out, with a triangle bass under it.
    Samples s;
    const double steps[] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k) {
        const double len = k == 3 ? 1.1 : 0.14;
        Samples n(Frames(len + 0.1));
        Osc o;
        OnePole lp(4500.0);
        Adsr env{0.005, 0.08, 0.7, 0.1};
        for (std::size_t i = 0; i < n.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double vib = t > 0.2 ? 1.0 + 0.004 * std::sin(2.0 * kPi * 5.5 * t) : 1.0;
            n[i] = lp.LowPass(o.Pulse(MidiToHz(steps[k]) * vib, 0.25)) * env.At(t, len);
        }
        MixInto(s, n, Frames(0.13 * k), 0.4);
    }
    for (double m : {64.0, 67.0, 72.0}) {
        Samples n(Frames(1.3));
        Osc o;
        Adsr env{0.02, 0.2, 0.6, 0.4};
        for (std::size_t i = 0; i < n.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            n[i] = o.Triangle(MidiToHz(m)) * env.At(t, 0.9);
        }
        MixInto(s, n, Frames(0.39), 0.22);
    }
    Samples bass(Frames(1.3));
    Osc b;
    Adsr benv{0.005, 0.2, 0.7, 0.3};
    for (std::size_t i = 0; i < bass.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        bass[i] = b.Triangle(MidiToHz(48)) * benv.At(t, 1.0);
    }
    MixInto(s, bass, Frames(0.39), 0.4);
    return s;
}

Samples Clap() {
    // A small crowd clapping: many short noise bursts, each clap with its own colour.
    const double len = 1.6;
    Samples s(Frames(len), 0.0);
    Rng rng(71);
    const int claps = 70;
    for (int c = 0; c < claps; ++c) {
        // More claps in the middle: the crowd joins in, then thins out.
        const double u = (rng.Uniform() + rng.Uniform() + rng.Uniform()) / 3.0;
        const double start = u * (len - 0.1);
        Svf bp;
        bp.Set(900.0 + rng.Uniform() * 1600.0, 1.5);
        Samples one(Frames(0.05));
        for (std::size_t i = 0; i < one.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            // A clap is a few fast reflections of one burst.
            const double bursts = Decay(t, 0.004) + 0.5 * Decay(std::fabs(t - 0.008), 0.003);
            one[i] = bp.BandPass(rng.Signed()) * bursts * Decay(t, 0.02);
        }
        MixInto(s, one, Frames(start), 0.6 + 0.4 * rng.Uniform());
    }
    return s;
}

// One star of the win screen, k = 0, 1, 2: a whoosh up into a ringing chime, each star a step
// higher up a major chord, the third with its fifth and octave ringing too.
Samples Star(int k) {
    const double notes[] = {76, 79, 84};  // E5, G5, C6
    const double note = notes[k];
    Samples s;
    // The rise: a short sine glide from an octave below, under a breath of filtered noise.
    Samples rise(Frames(0.09));
    Osc glide;
    Rng rng(101 + static_cast<unsigned>(k));
    Svf hp;
    hp.Set(5000.0, 1.0);
    for (std::size_t i = 0; i < rise.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double u = t / 0.09;
        rise[i] =
            0.5 * glide.Sine(MidiToHz(note - 12.0 + 12.0 * u)) * u + 0.15 * hp.HighPass(rng.Signed()) * u;
    }
    MixInto(s, rise, 0, 0.6);
    const std::size_t at = Frames(0.08);
    MixInto(s, Bell(MidiToHz(note + 12.0), 0.7, 0.22, 2.0, 1.0), at, 0.55);
    MixInto(s, Blip(MidiToHz(note), 0.25, 0.3, 0.07), at, 0.3);
    if (k == 2) {
        MixInto(s, Bell(MidiToHz(note + 19.0), 0.8, 0.3, 3.0, 0.7), at + Frames(0.03), 0.3);
        MixInto(s, Bell(MidiToHz(note + 24.0), 0.9, 0.35, 2.0, 0.6), at + Frames(0.06), 0.22);
    }
    return s;
}

Samples TntExplosion() {
    // A boom: noise through a falling low-pass, a deep sine drop and a scatter of crackles.
    const double len = 1.3;
    Samples s(Frames(len));
    Rng rng(83);
    Svf lp;
    Osc boom;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        lp.Set(200.0 + 5000.0 * Decay(t, 0.07), 0.8);
        const double noise = lp.LowPass(rng.Signed()) * Decay(t, 0.35) * std::min(1.0, t / 0.003);
        const double low = boom.Sine(30.0 + 70.0 * Decay(t, 0.08)) * Decay(t, 0.3);
        s[i] = 0.8 * noise + 0.7 * low;
    }
    for (int c = 0; c < 24; ++c) {
        const double start = 0.05 + rng.Uniform() * 0.7;
        Samples crack(Frames(0.012));
        OnePole hp(2000.0);
        for (std::size_t i = 0; i < crack.size(); ++i)
            crack[i] = hp.HighPass(rng.Signed()) * Decay(static_cast<double>(i) / kRate, 0.003);
        MixInto(s, crack, Frames(start), 0.35 * (1.0 - start));
    }
    return s;
}

Samples ChestCollectCoin() {
    // A shower of coins: quick bell pings from a bright pentatonic set, slowing down.
    Samples s;
    Rng rng(97);
    const double pitches[] = {84, 86, 88, 91, 93, 96, 98};
    double at = 0.0;
    for (int k = 0; k < 9; ++k) {
        const double p = pitches[rng.Below(7)];
        MixInto(s, Bell(MidiToHz(p), 0.25, 0.07, 3.0, 0.9), Frames(at), 0.35 + 0.1 * rng.Uniform());
        MixInto(s, Blip(MidiToHz(p), 0.08, 0.25, 0.03), Frames(at), 0.15);
        at += 0.055 + 0.012 * k;
    }
    return s;
}

Samples Shoot() {
    // A fireball launch: a dropping square "pew" over a burst of breathy noise.
    const double len = 0.4;
    Samples s(Frames(len));
    Osc o;
    Rng rng(101);
    Svf bp;
    OnePole lp(4000.0);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double x = t / len;
        bp.Set(3000.0 * (1.0 - 0.8 * x), 1.0);
        const double env = std::min(1.0, t / 0.003) * (1.0 - x) * (1.0 - x);
        s[i] = env * (0.5 * lp.LowPass(o.Pulse(950.0 * std::pow(2.0, -2.2 * x), 0.5)) +
                      0.5 * bp.BandPass(rng.Signed()));
    }
    return s;
}

}  // namespace

Samples MakeEffect(std::string_view name) {
    static const std::map<std::string_view, std::function<Samples()>> recipes = {
        {"sfx_click", Click},
        {"sfx_coin_collect", CoinCollect},
        {"sfx_buy", Buy},
        {"sfx_equip_skin", Equip},
        {"sfx_death", Death},
        {"sfx_water", Water},
        {"sfx_chest_open", ChestOpen},
        {"sfx_footstep", FootStep},
        {"sfx_check_point", CheckPoint},
        {"sfx_win", Win},
        {"sfx_clap", Clap},
        {"sfx_tnt_explosion", TntExplosion},
        {"sfx_chest_collect_coin", ChestCollectCoin},
        {"sfx_shoot", Shoot},
        {"sfx_star_1", [] { return Star(0); }},
        {"sfx_star_2", [] { return Star(1); }},
        {"sfx_star_3", [] { return Star(2); }},
    };
    auto it = recipes.find(name);
    return it == recipes.end() ? Samples{} : it->second();
}

}  // namespace tools::sound_gen
