#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zv::art::synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double shape(Wave wave, double phase) {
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
    return 1 - std::exp(-kTwoPi * hz / kRate);
}

}  // namespace

double Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

double Envelope::at(double t) const {
    constexpr double kRelease = 0.012;  // a voice never stops dead: no click
    if (t < 0 || t >= length) return 0;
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
    double low = 0;
    double slow = 0;
    const auto first = static_cast<std::size_t>(start * kRate);
    for (std::size_t i = first; i < samples_.size(); ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        if (t >= env.length) break;
        low += lp * (n.next() - low);
        slow += hp * (low - slow);
        samples_[i] += amp * env.at(t) * (low - slow);
    }
}

void Track::tremolo(double start, double rate_hz, double depth) {
    const auto first = static_cast<std::size_t>(start * kRate);
    for (std::size_t i = first; i < samples_.size(); ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        samples_[i] *= 1 - depth * 0.5 * (1 + std::sin(kTwoPi * rate_hz * t));
    }
}

void Track::crackle(double start, double length, std::uint32_t seed, int count, double amp) {
    Noise n(seed);
    for (int k = 0; k < count; ++k) {
        const double at = start + length * 0.5 * (n.next() + 1);
        const double level = amp * (0.4 + 0.3 * (n.next() + 1));
        const auto first = static_cast<std::size_t>(at * kRate);
        for (std::size_t i = first; i < std::min(first + 90, samples_.size()); ++i)
            samples_[i] += level * n.next() * std::exp(-static_cast<double>(i - first) / 20.0);
    }
}

std::vector<std::int16_t> Track::finish(double peak_db, double fade) const {
    double peak = 0;
    for (const double s : samples_) peak = std::max(peak, std::abs(s));
    const double gain = peak > 0 ? std::pow(10.0, peak_db / 20) / peak : 0;
    const auto fade_len = static_cast<std::size_t>(fade * kRate);
    std::vector<std::int16_t> out(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        double s = samples_[i] * gain;
        const std::size_t from_end = samples_.size() - 1 - i;
        if (i < fade_len) s *= static_cast<double>(i) / static_cast<double>(fade_len);
        if (from_end < fade_len) s *= static_cast<double>(from_end) / static_cast<double>(fade_len);
        out[i] = static_cast<std::int16_t>(std::lround(s * 32767));
    }
    return out;
}

}  // namespace zv::art::synth
