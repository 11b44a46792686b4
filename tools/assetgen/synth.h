// The sound synthesis kit of the generator: noise, voices, envelopes, filters.
#pragma once

#include <cstdint>
#include <vector>

// Small sound synthesis kit: a mono track of samples in [-1, 1] that voices are
// mixed into, shaped by envelopes and filters.
namespace zv::art::synth {

inline constexpr int kRate = 22050;

// Repeatable white noise (xorshift), so the same seed gives the same sound.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    double next();  // in [-1, 1)

  private:
    std::uint32_t state_;
};

enum class Wave { Sine, Triangle, Square, Saw };

// Attack then exponential fall; 1 at the end of the attack.
struct Envelope {
    double attack = 0.005;
    double decay = 0.2;   // time for the level to fall to about a third
    double length = 1.0;  // after this the voice is silent
    double at(double t) const;
};

class Track {
  public:
    explicit Track(double seconds);

    // A tone whose pitch glides exponentially from f0 to f1 over its length,
    // with an optional vibrato (depth in semitones).
    void tone(double start, Wave wave, double f0, double f1, double amp, Envelope env,
              double vibrato_hz = 0, double vibrato_depth = 0);
    // Noise through a two-pole low-pass (cutoff in Hz) and optional one-pole
    // high-pass.
    void noise(double start, std::uint32_t seed, double lowpass_hz, double highpass_hz, double amp,
               Envelope env);
    // Multiplies the part from start on by a tremolo of the given rate and depth.
    void tremolo(double start, double rate_hz, double depth);
    // Short soft pops of noise at random moments, kept under lowpass_hz:
    // crackle of fire and the like.
    void crackle(double start, double length, std::uint32_t seed, int count, double amp,
                 double lowpass_hz);

    // Scales the track to the given loudness (see loudness below), bending
    // any peak that would pass -1.5 dBFS, fades both ends over fade seconds
    // and converts to 16-bit samples.
    std::vector<std::int16_t> finish(double loudness_db, double fade) const;

  private:
    std::vector<double> samples_;
};

// How loud a sound is heard: the A-weighted mean square of its loudest stretch
// of 4096 samples (about 190 ms, the time over which the ear sums a short
// sound), Hann-windowed, in dB under a full-scale square wave.
double loudness(const std::vector<double>& samples);

}  // namespace zv::art::synth
