// The sound effects. The file names are the ones the game opens.
#include "sounds.h"

#include "synth.h"

namespace zv::art {

namespace {

using synth::Envelope;
using synth::Track;
using synth::Wave;

constexpr double kPeakDb = -1.5;
constexpr double kFade = 0.006;

// Turn passes: a bright two-note chime going up.
Track turnPass() {
    Track t(0.6);
    for (const auto& [start, f] : {std::pair{0.0, 659.3}, std::pair{0.12, 987.8}}) {
        t.tone(start, Wave::Sine, f, f, 0.5, {0.004, 0.16, 0.48});
        t.tone(start, Wave::Sine, 2 * f, 2 * f, 0.15, {0.004, 0.07, 0.48});
        t.tone(start, Wave::Sine, 3.01 * f, 3.01 * f, 0.06, {0.004, 0.04, 0.48});
    }
    return t;
}

// Falling into a pit: a whistle sliding down and a dull thud.
Track fall() {
    Track t(1.0);
    t.tone(0.0, Wave::Triangle, 1100, 160, 0.45, {0.02, 1.0, 0.7}, 7, 0.3);
    t.tone(0.7, Wave::Sine, 110, 45, 0.9, {0.003, 0.09, 0.3});
    t.noise(0.7, 11, 700, 0, 0.7, {0.002, 0.05, 0.25});
    return t;
}

// A deadly trap: a metal snap ringing over a low boom.
Track deadlyTrap() {
    Track t(1.1);
    t.noise(0.0, 21, 9000, 1500, 0.9, {0.001, 0.03, 0.2});
    for (const double f : {523.0, 1187.0, 1873.0, 2741.0})
        t.tone(0.0, Wave::Sine, f, f * 0.98, 0.18, {0.001, 0.25, 1.0});
    t.tone(0.02, Wave::Sine, 70, 38, 0.9, {0.005, 0.35, 1.05});
    t.noise(0.02, 22, 300, 0, 0.6, {0.01, 0.3, 1.0});
    return t;
}

// Selecting a wizard: a short round pop.
Track selectPop() {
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

// A punch: a low thump and a slap.
Track punch() {
    Track t(0.28);
    t.tone(0.0, Wave::Sine, 150, 48, 1.0, {0.002, 0.06, 0.26});
    t.noise(0.0, 51, 1800, 120, 0.8, {0.001, 0.025, 0.12});
    return t;
}

// The basic magic shot: a buzzing zap that dives.
Track magicShot() {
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

// Raising the magic shield: a quick arpeggio of bells going up.
Track shield() {
    Track t(0.85);
    const double kNotes[] = {659.3, 830.6, 987.8, 1318.5};
    for (int i = 0; i < 4; ++i) {
        const double f = kNotes[i];
        t.tone(0.08 * i, Wave::Sine, f, f, 0.35, {0.003, 0.22, 0.85 - 0.08 * i});
        t.tone(0.08 * i, Wave::Sine, 2.76 * f, 2.76 * f, 0.08, {0.003, 0.06, 0.5});
    }
    t.tremolo(0.3, 9, 0.25);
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

// The fire arrow: a roaring whoosh with crackles.
Track fireArrow() {
    Track t(0.75);
    t.noise(0.0, 81, 2200, 200, 0.8, {0.08, 0.25, 0.72});
    t.tone(0.0, Wave::Triangle, 300, 900, 0.2, {0.05, 0.2, 0.6});
    t.crackle(0.05, 0.6, 82, 18, 0.5);
    return t;
}

}  // namespace

std::vector<Sound> makeSounds() {
    const std::pair<const char*, Track (*)()> kSounds[] = {
        {"Audio/seleziona.wav", turnPass},     {"Audio/caduta.Wav", fall},
        {"Audio/trappola.Wav", deadlyTrap},    {"Audio/pop.wav", selectPop},
        {"Audio/teletrasporto.wav", teleport}, {"Audio/pugno.wav", punch},
        {"Audio/colpomagico.wav", magicShot},  {"Audio/meditare.wav", meditate},
        {"Audio/parata-forse.wav", guard},     {"Audio/MENU2.wav", shield},
        {"Audio/Scudo Magico.Wav", charge},    {"Audio/frecciafuoco.wav", fireArrow},
    };
    std::vector<Sound> out;
    for (const auto& [path, make] : kSounds)
        out.push_back({path, make().finish(kPeakDb, kFade), synth::kRate});
    return out;
}

}  // namespace zv::art
