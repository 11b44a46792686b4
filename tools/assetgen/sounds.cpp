// The sound effects. The file names are the ones the game opens.
#include "sounds.h"

#include "synth.h"

namespace zv::art {

namespace {

using synth::Envelope;
using synth::Track;
using synth::Wave;

constexpr double kFade = 0.006;

// Loudness by the weight of the event (dB, as synth::loudness measures it):
// the actions a wizard takes all sit on one level, selecting - the commonest
// click - well under it, a trap that strikes above it.
constexpr double kAction = -16;
constexpr double kSelect = kAction - 6;
constexpr double kTurn = kAction - 1;
constexpr double kTrap = kAction + 2;
constexpr double kDeadlyTrap = kAction + 3;

// Turn passes: a bright two-note chime going up.
Track turn_pass() {
    Track t(0.6);
    for (const auto& [start, f] : {std::pair{0.0, 659.3}, std::pair{0.12, 987.8}}) {
        t.tone(start, Wave::Sine, f, f, 0.5, {0.004, 0.16, 0.48});
        t.tone(start, Wave::Sine, 2 * f, 2 * f, 0.15, {0.004, 0.07, 0.48});
        t.tone(start, Wave::Sine, 3.01 * f, 3.01 * f, 0.06, {0.004, 0.04, 0.48});
    }
    return t;
}

// Spikes or jaws strike: a snap and clang of iron at once, a short knock
// under it, then the metal rings away.
Track fall() {
    Track t(0.7);
    t.noise(0.0, 11, 7000, 900, 2.0, {0.001, 0.03, 0.15});
    for (const double f : {930.0, 1410.0, 2230.0, 3170.0})
        t.tone(0.0, Wave::Sine, f, f * 0.97, 0.25, {0.001, 0.14, 0.6});
    t.tone(0.0, Wave::Sine, 300, 150, 0.4, {0.002, 0.05, 0.2});
    return t;
}

// The death rune: a crack, then a dark minor chord that swells back up and
// wavers, over a low boom.
Track deadly_trap() {
    Track t(1.2);
    t.noise(0.0, 21, 6000, 1200, 1.6, {0.001, 0.03, 0.12});
    t.tone(0.0, Wave::Sine, 160, 70, 0.5, {0.002, 0.06, 0.3});
    for (const double f : {196.0, 233.1, 293.7, 392.0})
        t.tone(0.08, Wave::Triangle, f * 1.03, f, 0.2, {0.3, 0.4, 1.1}, 5.5, 0.12);
    t.tone(0.1, Wave::Sine, 587.3, 1174.7, 0.05, {0.2, 0.3, 1.0});
    t.tremolo(0.1, 7, 0.35);
    return t;
}

// Selecting a wizard: a short round pop.
Track select_pop() {
    Track t(0.13);
    t.tone(0.0, Wave::Sine, 950, 280, 0.9, {0.002, 0.035, 0.12});
    t.noise(0.0, 31, 4000, 800, 0.15, {0.001, 0.01, 0.03});
    return t;
}

// Teleport: a shimmering sweep up, three voices beating against each other.
Track teleport() {
    Track t(1.0);
    for (const double detune : {1.0, 1.007, 1.5})
        t.tone(0.0, Wave::Sine, 260 * detune, 1900 * detune, 0.3, {0.15, 0.5, 0.95});
    t.noise(0.0, 41, 6000, 2500, 0.12, {0.3, 0.3, 0.95});
    t.tremolo(0.0, 28, 0.6);
    return t;
}

// A punch: the slap of the blow (1 to 3 kHz) on the body it lands on (a
// short knock falling from 400 to 200 Hz), with only a touch of low thump.
Track punch() {
    Track t(0.28);
    t.noise(0.0, 51, 3000, 1000, 3.5, {0.001, 0.025, 0.1});
    t.tone(0.0, Wave::Sine, 1900, 1300, 0.35, {0.001, 0.02, 0.08});
    t.tone(0.002, Wave::Sine, 420, 200, 0.5, {0.002, 0.045, 0.22});
    t.tone(0.002, Wave::Triangle, 300, 160, 0.2, {0.002, 0.05, 0.2});
    t.tone(0.0, Wave::Sine, 110, 60, 0.15, {0.002, 0.05, 0.2});
    return t;
}

// The basic magic shot: a buzzing zap that dives.
Track magic_shot() {
    Track t(0.45);
    t.tone(0.0, Wave::Square, 1400, 380, 0.35, {0.004, 0.16, 0.44}, 40, 0.6);
    t.tone(0.0, Wave::Sine, 2100, 700, 0.3, {0.002, 0.08, 0.3});
    return t;
}

// Meditation: a calm chord that swells and fades.
Track meditate() {
    Track t(1.4);
    for (const double f : {220.0, 329.6, 440.0, 554.4})
        t.tone(0.0, Wave::Sine, f, f, 0.25, {0.45, 0.5, 1.38}, 4.5, 0.08);
    return t;
}

// Taking a guard: a swish and a small metal ting.
Track guard() {
    Track t(0.5);
    t.noise(0.0, 61, 2500, 500, 0.7, {0.08, 0.05, 0.2});
    for (const double f : {1250.0, 2830.0})
        t.tone(0.09, Wave::Sine, f, f, 0.25, {0.001, 0.12, 0.4});
    return t;
}

// Raising the magic shield: a shimmering rise of glassy bells on A, C sharp,
// F sharp and A - other notes and a slower, wavering tail than the turn pass.
Track shield() {
    Track t(0.95);
    const double kNotes[] = {440.0, 554.4, 740.0, 880.0};
    for (int i = 0; i < 4; ++i) {
        const double f = kNotes[i];
        t.tone(0.06 * i, Wave::Triangle, f, f, 0.3, {0.02, 0.3, 0.9 - 0.06 * i}, 6, 0.1);
        t.tone(0.06 * i, Wave::Sine, 3.01 * f, 3.01 * f, 0.05, {0.01, 0.1, 0.6});
    }
    t.noise(0.0, 91, 9000, 3000, 0.05, {0.2, 0.3, 0.9});
    t.tremolo(0.15, 11, 0.5);
    return t;
}

// Charging power or turning to stone: a deep rumble that grows and rises.
Track charge() {
    Track t(1.05);
    t.tone(0.0, Wave::Saw, 70, 150, 0.4, {0.5, 0.4, 1.0}, 6, 0.15);
    t.tone(0.0, Wave::Sine, 140, 300, 0.3, {0.5, 0.3, 1.0});
    t.noise(0.0, 71, 400, 30, 0.7, {0.45, 0.35, 1.0});
    return t;
}

// The fire arrow: a roaring whoosh with soft crackles, nothing harsh on top.
Track fire_arrow() {
    Track t(0.75);
    t.noise(0.0, 81, 2200, 200, 0.8, {0.08, 0.25, 0.72});
    t.tone(0.0, Wave::Triangle, 300, 900, 0.2, {0.05, 0.2, 0.6});
    t.crackle(0.05, 0.6, 82, 18, 0.5, 2500);
    return t;
}

}  // namespace

std::vector<Sound> make_sounds() {
    struct Effect {
        const char* path;
        Track (*make)();
        double loudness;
    };
    const Effect kSounds[] = {
        {"Audio/seleziona.wav", turn_pass, kTurn},
        {"Audio/caduta.Wav", fall, kTrap},
        {"Audio/trappola.Wav", deadly_trap, kDeadlyTrap},
        {"Audio/pop.wav", select_pop, kSelect},
        {"Audio/teletrasporto.wav", teleport, kAction},
        {"Audio/pugno.wav", punch, kAction},
        {"Audio/colpomagico.wav", magic_shot, kAction},
        {"Audio/meditare.wav", meditate, kAction},
        {"Audio/parata-forse.wav", guard, kAction},
        {"Audio/MENU2.wav", shield, kAction},
        {"Audio/Scudo Magico.Wav", charge, kAction},
        {"Audio/frecciafuoco.wav", fire_arrow, kAction},
    };
    std::vector<Sound> out;
    for (const Effect& e : kSounds)
        out.push_back({e.path, e.make().finish(e.loudness, kFade), synth::kRate});
    return out;
}

}  // namespace zv::art
