/*
 * Builds sound effects by mixing voices into a buffer of doubles at kRate samples per second.
 * tone, noise and crackle add into the samples from a start time, while tremolo multiplies what is
 * already there, so it only affects voices added before it. finish measures the mix with loudness,
 * which A-weights it and takes its loudest Hann-windowed stretch. It then sets a gain to reach the
 * target, soft-limits the peaks, corrects the gain twice, fades both ends and converts to 16-bit.
 * The same seeds and arguments give the same samples every time.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace zv::art::synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double shape(Wave wave, double phase) {
    // The phase is wrapped to [0, 1), so callers may let it grow without bound. The triangle runs
    // from -1 at 0 up to 1 at one half, and the square is held at ±0.8.
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * p);
        case Wave::Triangle:
            return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Square:
            return p < 0.5 ? 0.8 : -0.8;
        case Wave::Saw:
            return 2 * p - 1;
    }
    return 0;
}

// One-pole smoothing factor for a cutoff frequency.
double pole(double hz) {
    // This is k in the one-pole smoother y += k(x - y): at 1000 Hz, exp(-2π·1000/22050) ≈ 0.752,
    // so k ≈ 0.248.
    return 1 - std::exp(-kTwoPi * hz / kRate);
}

}  // namespace

double Noise::next() {
    // xorshift32 with shifts 13, 17 and 5. A nonzero state never becomes zero, which is why the
    // constructor replaces a zero seed. Dividing by 2^31 and subtracting 1 maps the whole 32-bit
    // range onto [-1, 1).
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

double Envelope::at(double t) const {
    constexpr double kRelease = 0.012;  // a voice never stops dead: no click
    if (t < 0 || t >= length) return 0;
    // tail is a linear ramp down to zero over the last 12 ms. The attack rises linearly from 0 to
    // 1, then the level falls exponentially: one decay after the attack it is e^-1 ≈ 0.37.
    const double tail = std::min(1.0, (length - t) / kRelease);
    if (t < attack) return tail * t / attack;
    return tail * std::exp(-(t - attack) / decay);
}

Track::Track(double seconds) : samples_(static_cast<std::size_t>(seconds * kRate), 0.0) {}

void Track::tone(double start, Wave wave, double f0, double f1, double amp, Envelope env,
                 double vibrato_hz, double vibrato_depth) {
    double phase = 0;
    const auto first = static_cast<std::size_t>(start * kRate);
    for (std::size_t i = first; i < samples_.size(); ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        if (t >= env.length) break;
        // The pitch glides geometrically: halfway through a 440 to 880 Hz glide it is about 622
        // Hz. Vibrato multiplies it by 2^(depth/12·sin), so a depth of 1 swings it a semitone
        // either way. The phase is accumulated sample by sample, so pitch changes never make the
        // wave jump.
        const double glide = f0 * std::pow(f1 / f0, t / env.length);
        const double vib = std::pow(2.0, vibrato_depth / 12 * std::sin(kTwoPi * vibrato_hz * t));
        phase += glide * vib / kRate;
        samples_[i] += amp * env.at(t) * shape(wave, phase);
    }
}

void Track::noise(double start, std::uint32_t seed, double lowpass_hz, double highpass_hz,
                  double amp, Envelope env) {
    Noise n(seed);
    const double lp = pole(lowpass_hz);
    const double hp = highpass_hz > 0 ? pole(highpass_hz) : 0;
    double soft = 0;
    double low = 0;
    double slow = 0;
    const auto first = static_cast<std::size_t>(start * kRate);
    for (std::size_t i = first; i < samples_.size(); ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        if (t >= env.length) break;
        // Two cascaded one-pole smoothers form the two-pole low-pass. slow follows low at the
        // high-pass rate, and subtracting it removes the slow part. With highpass_hz ≤ 0, hp is 0,
        // slow stays 0 and no high-pass is applied.
        soft += lp * (n.next() - soft);
        low += lp * (soft - low);
        slow += hp * (low - slow);
        samples_[i] += amp * env.at(t) * (low - slow);
    }
}

void Track::tremolo(double start, double rate_hz, double depth) {
    const auto first = static_cast<std::size_t>(start * kRate);
    for (std::size_t i = first; i < samples_.size(); ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        // The gain swings between 1 and 1 - depth: a depth of 0.5 moves the level between full and
        // half.
        samples_[i] *= 1 - depth * 0.5 * (1 + std::sin(kTwoPi * rate_hz * t));
    }
}

void Track::crackle(double start, double length, std::uint32_t seed, int count, double amp,
                    double lowpass_hz) {
    Noise n(seed);
    const double lp = pole(lowpass_hz);
    for (int k = 0; k < count; ++k) {
        // Each pop starts at a random moment in [start, start + length) with a level of 0.4 to 1.0
        // times amp. It lasts 160 samples (about 7 ms) of filtered noise, decaying with a
        // 30-sample time constant. One noise stream feeds the times, levels and pops, so each pop
        // differs, and a pop past the track's end adds nothing.
        const double at = start + length * 0.5 * (n.next() + 1);
        const double level = amp * (0.4 + 0.3 * (n.next() + 1));
        const auto first = static_cast<std::size_t>(at * kRate);
        double low = 0;
        for (std::size_t i = first; i < std::min(first + 160, samples_.size()); ++i) {
            low += lp * (n.next() - low);
            samples_[i] += level * low * std::exp(-static_cast<double>(i - first) / 30.0);
        }
    }
}

namespace {

// One first-order section of a filter made by the bilinear transform.
struct Section {
    double b0;
    double b1;
    double a1;
    double x1 = 0;
    double y1 = 0;
    // A first-order difference equation: x1 and y1 carry the previous input and output between
    // calls, so each Section must see a single signal in order.
    double step(double x) {
        const double y = b0 * x + b1 * x1 - a1 * y1;
        x1 = x;
        y1 = y;
        return y;
    }
    double gain_at(double hz) const {
        // z1 stands for z^-1 on the unit circle at hz, so this is the magnitude of the section's
        // transfer function at that frequency.
        const std::complex<double> z1 = std::polar(1.0, -kTwoPi * hz / kRate);
        return std::abs((b0 + b1 * z1) / (1.0 + a1 * z1));
    }
};

// The bilinear transform's 2·fs, used without frequency prewarping.
constexpr double kBilinear = 2.0 * kRate;

Section high_pass(double hz) {
    const double a = kTwoPi * hz;
    const double n = kBilinear + a;
    // This discretises s/(s + a), which has a zero at 0 Hz and a pole at hz; low_pass below does
    // the same for a/(s + a).
    return {kBilinear / n, -kBilinear / n, (a - kBilinear) / n};
}

Section low_pass(double hz) {
    const double a = kTwoPi * hz;
    const double n = kBilinear + a;
    return {a / n, a / n, (a - kBilinear) / n};
}

// The A-weighting curve: four zeros at 0 Hz, poles at 20.6 Hz (twice),
// 107.7 Hz, 737.9 Hz and 12194 Hz (twice); 0 dB at 1 kHz.
std::vector<double> a_weighted(const std::vector<double>& in) {
    std::vector<Section> chain = {high_pass(20.6),  high_pass(20.6), high_pass(107.7),
                                  high_pass(737.9), low_pass(12194), low_pass(12194)};
    // The chain's gain at 1 kHz is divided out, so the weighting is exactly 0 dB there.
    double gain = 1;
    for (const Section& s : chain) gain *= s.gain_at(1000);
    std::vector<double> out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        double x = in[i];
        for (Section& s : chain) x = s.step(x);
        out[i] = x / gain;
    }
    return out;
}

}  // namespace

double loudness(const std::vector<double>& samples) {
    constexpr std::size_t kWindow = 4096;
    constexpr std::size_t kHop = 256;
    // The squared samples are padded with half a window of zeros at each end, so windows can also
    // centre on the first and last samples. The weight is a squared Hann normalised by its sum, so
    // each window gives a weighted mean square. Windows step by 256 samples and the largest wins;
    // a silent input leaves best at 0, giving negative infinity.
    std::vector<double> x(kWindow / 2, 0.0);
    for (const double v : a_weighted(samples)) x.push_back(v * v);
    x.resize(x.size() + kWindow / 2, 0.0);
    std::vector<double> weight(kWindow);
    double total = 0;
    for (std::size_t i = 0; i < kWindow; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(kTwoPi * static_cast<double>(i) / kWindow);
        weight[i] = hann * hann;
        total += weight[i];
    }
    double best = 0;
    for (std::size_t at = 0; at + kWindow <= x.size(); at += kHop) {
        double sum = 0;
        for (std::size_t i = 0; i < kWindow; ++i) sum += x[at + i] * weight[i];
        best = std::max(best, sum / total);
    }
    return 10 * std::log10(best);
}

namespace {

// Peaks above half scale are bent smoothly towards the ceiling (-1.5 dBFS), so
// a sharp attack cannot clip; the body of a sound, below half scale, passes.
std::vector<double> limited(const std::vector<double>& in, double gain) {
    constexpr double kKnee = 0.5;
    constexpr double kCeiling = 0.84;
    std::vector<double> out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        const double s = in[i] * gain;
        const double a = std::abs(s);
        // Values below the knee pass unchanged. Above it, tanh maps the excess into the room left
        // under the ceiling, with slope 1 at the knee, so peaks approach 0.84 (about -1.5 dBFS)
        // but never reach it: an input of 0.84 comes out near 0.76.
        const double bent =
            a <= kKnee ? a
                       : kKnee + (kCeiling - kKnee) * std::tanh((a - kKnee) / (kCeiling - kKnee));
        out[i] = std::copysign(bent, s);
    }
    return out;
}

}  // namespace

std::vector<std::int16_t> Track::finish(double loudness_db, double fade) const {
    // The limiter takes a little from the loudest stretch; two corrections
    // bring it back to the target.
    double gain = std::pow(10.0, (loudness_db - loudness(samples_)) / 20);
    std::vector<double> shaped = limited(samples_, gain);
    for (int pass = 0; pass < 2; ++pass) {
        gain *= std::pow(10.0, (loudness_db - loudness(shaped)) / 20);
        // Each pass limits the raw samples anew with the corrected gain, never the already-limited
        // ones.
        shaped = limited(samples_, gain);
    }
    const auto fade_len = static_cast<std::size_t>(fade * kRate);
    std::vector<std::int16_t> out(shaped.size());
    for (std::size_t i = 0; i < shaped.size(); ++i) {
        double s = shaped[i];
        const std::size_t from_end = shaped.size() - 1 - i;
        // The fades are linear, so the first and last samples become 0; with fade 0 neither
        // condition holds and nothing is faded. The limiter keeps every value under 0.84, so s ·
        // 32767 stays inside the int16 range.
        if (i < fade_len) s *= static_cast<double>(i) / static_cast<double>(fade_len);
        if (from_end < fade_len) s *= static_cast<double>(from_end) / static_cast<double>(fade_len);
        out[i] = static_cast<std::int16_t>(std::lround(s * 32767));
    }
    return out;
}

}  // namespace zv::art::synth
