// Every sound effect the game plays: a plain PCM WAVE file that decodes, is
// short, not silent, below full scale and faded at both ends; and the set as a
// whole: loudness that follows the weight of the event, and no two alike.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "asset_files.h"

namespace {

struct Pcm {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
};

std::uint32_t le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

// Reads the RIFF chunks; nullopt if the file is not a complete PCM WAVE.
std::optional<Pcm> decode(const std::vector<unsigned char>& b) {
    auto tag = [&](std::size_t at, const char* t) {
        return at + 4 <= b.size() && std::equal(t, t + 4, b.begin() + static_cast<long>(at));
    };
    if (b.size() < 12 || !tag(0, "RIFF") || !tag(8, "WAVE")) return std::nullopt;
    if (le(b, 4, 4) + 8 != b.size()) return std::nullopt;
    Pcm pcm;
    bool have_fmt = false;
    bool have_data = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = le(b, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > b.size()) return std::nullopt;
        if (tag(at, "fmt ")) {
            if (size < 16 || le(b, body, 2) != 1) return std::nullopt;  // PCM only
            pcm.channels = static_cast<int>(le(b, body + 2, 2));
            pcm.rate = static_cast<int>(le(b, body + 4, 4));
            pcm.bits = static_cast<int>(le(b, body + 14, 2));
            have_fmt = true;
        } else if (tag(at, "data")) {
            if (!have_fmt || pcm.bits != 16 || size % 2 != 0) return std::nullopt;
            for (std::size_t i = body; i < body + size; i += 2)
                pcm.samples.push_back(static_cast<std::int16_t>(le(b, i, 2)));
            have_data = true;
        }
        at = body + size + (size % 2);
    }
    if (!have_fmt || !have_data) return std::nullopt;
    return pcm;
}

std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names are the ones the game opens, case and spaces included.
const char* const kSounds[] = {
    "seleziona.wav",     "caduta.Wav", "trappola.Wav",     "pop.wav",
    "teletrasporto.wav", "pugno.wav",  "colpomagico.wav",  "meditare.wav",
    "parata-forse.wav",  "MENU2.wav",  "Scudo Magico.Wav", "frecciafuoco.wav",
};

class SoundTest : public testing::TestWithParam<const char*> {};

TEST_P(SoundTest, DecodesAndIsAGoodEffect) {
    const std::vector<unsigned char> bytes = readFile(kAssets + "/Audio/" + GetParam());
    ASSERT_FALSE(bytes.empty()) << "missing " << GetParam();
    const std::optional<Pcm> pcm = decode(bytes);
    ASSERT_TRUE(pcm) << GetParam() << " is not a PCM WAVE file";
    // The format the game opens the sound device in: no conversion on loading.
    EXPECT_EQ(pcm->channels, 1);
    EXPECT_EQ(pcm->rate, 22050);
    ASSERT_FALSE(pcm->samples.empty());

    const double seconds = static_cast<double>(pcm->samples.size()) / pcm->rate;
    EXPECT_GE(seconds, 0.1);
    EXPECT_LE(seconds, 1.5);

    int peak = 0;
    double energy = 0;
    for (const std::int16_t s : pcm->samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        energy += static_cast<double>(s) * s;
    }
    const double peak_db = 20 * std::log10(peak / 32768.0);
    const double rms_db = 10 * std::log10(energy / static_cast<double>(pcm->samples.size())) -
                          20 * std::log10(32768.0);
    EXPECT_LE(peak_db, -1.0);
    EXPECT_GE(rms_db, -30.0) << "mostly silence";

    // Faded in and out: no click at either end.
    EXPECT_LE(std::abs(pcm->samples.front()), 100);
    EXPECT_LE(std::abs(pcm->samples.back()), 100);
}

INSTANTIATE_TEST_SUITE_P(Audio, SoundTest, testing::ValuesIn(kSounds),
                         [](const testing::TestParamInfo<const char*>& param) {
                             std::string name = param.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(Audio, EveryEffectSoundsDifferent) {
    std::set<std::string> seen;
    for (const char* name : kSounds) {
        const std::vector<unsigned char> bytes = readFile(kAssets + "/Audio/" + name);
        seen.insert(std::string(bytes.begin(), bytes.end()));
    }
    EXPECT_EQ(seen.size(), std::size(kSounds));
}

TEST(Audio, DecoderRejectsBrokenFiles) {
    std::vector<unsigned char> good = readFile(kAssets + "/Audio/pop.wav");
    ASSERT_TRUE(decode(good));
    std::vector<unsigned char> cut(good.begin(), good.end() - 10);
    EXPECT_FALSE(decode(cut)) << "truncated";
    std::vector<unsigned char> not_pcm = good;
    not_pcm[20] = 3;  // format tag: IEEE float
    EXPECT_FALSE(decode(not_pcm));
}

// What the ear hears. Power spectra of 4096-sample windows (about 190 ms at
// 22050 Hz, the time over which the ear sums a short sound) under the
// A-weighting curve; the loudness of a sound is its loudest window.
constexpr std::size_t kWindow = 4096;
constexpr std::size_t kHop = 512;

void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w =
            std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1;
            for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// The A-weighting curve as a power gain, 1 at 1 kHz.
double aWeight(double f) {
    const double f2 = f * f;
    const double ra = 12194.0 * 12194.0 * f2 * f2 /
                      ((f2 + 20.6 * 20.6) * std::sqrt((f2 + 107.7 * 107.7) * (f2 + 737.9 * 737.9)) *
                       (f2 + 12194.0 * 12194.0));
    const double gain = ra * std::pow(10.0, 2.0 / 20);
    return gain * gain;
}

struct Heard {
    int rate = 0;
    double seconds = 0;
    std::vector<std::vector<double>> frames;  // power per frequency bin, one per window
    // The frequency of bin k.
    double hz(std::size_t k) const { return static_cast<double>(k) * rate / kWindow; }
};

Heard listen(const Pcm& pcm) {
    Heard out;
    out.rate = pcm.rate;
    out.seconds = static_cast<double>(pcm.samples.size()) / pcm.rate;
    std::vector<double> x(kWindow / 2, 0.0);
    for (const std::int16_t s : pcm.samples) x.push_back(s / 32768.0);
    x.resize(x.size() + kWindow / 2, 0.0);
    std::vector<double> hann(kWindow);
    double norm = 0;
    for (std::size_t i = 0; i < kWindow; ++i) {
        hann[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kWindow);
        norm += hann[i] * hann[i];
    }
    for (std::size_t at = 0; at + kWindow <= x.size(); at += kHop) {
        std::vector<std::complex<double>> a(kWindow);
        for (std::size_t i = 0; i < kWindow; ++i) a[i] = x[at + i] * hann[i];
        fft(a);
        // One-sided power, scaled so that the bins sum to the window's mean square.
        std::vector<double> power(kWindow / 2);
        for (std::size_t k = 0; k < kWindow / 2; ++k)
            power[k] = (k == 0 ? 1.0 : 2.0) * std::norm(a[k]) / (kWindow * norm);
        out.frames.push_back(std::move(power));
    }
    return out;
}

// A-weighted level of the loudest window, dB below a full-scale square wave.
double loudness(const Heard& h) {
    double best = 0;
    for (const auto& power : h.frames) {
        double sum = 0;
        for (std::size_t k = 1; k < power.size(); ++k) sum += power[k] * aWeight(h.hz(k));
        best = std::max(best, sum);
    }
    return 10 * std::log10(best);
}

// The share of the whole sound's energy between lo and hi Hz.
double share(const Heard& h, double lo, double hi) {
    double in = 0;
    double all = 0;
    for (const auto& power : h.frames)
        for (std::size_t k = 1; k < power.size(); ++k) {
            const double f = h.hz(k);
            all += power[k];
            if (f >= lo && f < hi) in += power[k];
        }
    return in / all;
}

// Energy in third-octave bands from 100 Hz to 10 kHz: the sound's colour.
std::vector<double> bands(const Heard& h) {
    std::vector<double> out;
    for (double lo = 100; lo < 10000; lo *= std::pow(2.0, 1.0 / 3)) {
        const double hi = lo * std::pow(2.0, 1.0 / 3);
        double e = 0;
        for (const auto& power : h.frames)
            for (std::size_t k = 1; k < power.size(); ++k)
                if (h.hz(k) >= lo && h.hz(k) < hi) e += power[k];
        out.push_back(e);
    }
    return out;
}

// Mean square in 10 ms steps: the sound's shape in time.
std::vector<double> envelope(const Pcm& pcm) {
    const std::size_t step = static_cast<std::size_t>(pcm.rate / 100);
    std::vector<double> out;
    for (std::size_t at = 0; at < pcm.samples.size(); at += step) {
        double e = 0;
        for (std::size_t i = at; i < std::min(at + step, pcm.samples.size()); ++i)
            e += pcm.samples[i] / 32768.0 * (pcm.samples[i] / 32768.0);
        out.push_back(e);
    }
    return out;
}

double correlation(std::vector<double> a, std::vector<double> b) {
    const std::size_t n = std::max(a.size(), b.size());
    a.resize(n, 0.0);
    b.resize(n, 0.0);
    double ma = 0;
    double mb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ma += a[i];
        mb += b[i];
    }
    ma /= static_cast<double>(n);
    mb /= static_cast<double>(n);
    double ab = 0;
    double aa = 0;
    double bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return ab / std::sqrt(aa * bb);
}

const std::map<std::string, Pcm>& sounds() {
    static const std::map<std::string, Pcm> all = [] {
        std::map<std::string, Pcm> out;
        for (const char* name : kSounds)
            if (const auto pcm = decode(readFile(kAssets + "/Audio/" + name))) out[name] = *pcm;
        return out;
    }();
    return all;
}

const Heard& heard(const std::string& name) {
    static std::map<std::string, Heard> cache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, listen(sounds().at(name))).first;
    return it->second;
}

double loudnessOf(const std::string& name) {
    return loudness(heard(name));
}

// Actions a player takes once per wizard per turn; they weigh the same.
const char* const kActions[] = {"pugno.wav",        "colpomagico.wav",  "teletrasporto.wav",
                                "meditare.wav",     "parata-forse.wav", "MENU2.wav",
                                "Scudo Magico.Wav", "frecciafuoco.wav"};

TEST(Audio, LoudnessFollowsTheWeightOfTheEvent) {
    ASSERT_EQ(sounds().size(), std::size(kSounds));
    double mean = 0;
    for (const char* name : kActions) mean += loudnessOf(name) / std::size(kActions);
    for (const char* name : kSounds)
        std::cout << name << ": " << loudnessOf(name) << " dB A, " << loudnessOf(name) - mean
                  << " from the actions\n";
    for (const char* name : kActions) EXPECT_NEAR(loudnessOf(name), mean, 2.5) << name;
    // Selecting, the most frequent sound, stays well under the actions.
    EXPECT_NEAR(loudnessOf("pop.wav"), mean - 6, 1.5);
    EXPECT_NEAR(loudnessOf("seleziona.wav"), mean - 1, 2.5);
    // A trap hurts more than any action, and the deadly one most.
    EXPECT_GE(loudnessOf("caduta.Wav"), mean + 1);
    EXPECT_GE(loudnessOf("trappola.Wav"), loudnessOf("caduta.Wav"));
}

struct Band {
    const char* sound;
    double lo;
    double hi;
    double at_least;
    double at_most;
};

void PrintTo(const Band& b, std::ostream* os) {
    *os << b.sound << " " << b.lo << "-" << b.hi << " Hz";
}

class BandTest : public testing::TestWithParam<Band> {};

// Where a sound puts its energy decides whether small speakers play it and
// whether it sounds like what happens.
TEST_P(BandTest, EnergyWhereTheEventNeedsIt) {
    const Band& b = GetParam();
    const double s = share(heard(b.sound), b.lo, b.hi);
    std::cout << b.sound << " " << b.lo << "-" << b.hi << " Hz: " << 100 * s << "%\n";
    EXPECT_GE(s, b.at_least);
    EXPECT_LE(s, b.at_most);
}

INSTANTIATE_TEST_SUITE_P(Audio, BandTest,
                         testing::Values(Band{"pugno.wav", 1000, 3000, 0.15, 1},  // the slap
                                         Band{"pugno.wav", 200, 500, 0.2, 1},     // the body
                                         Band{"pugno.wav", 0, 200, 0, 0.3},  // not just a rumble
                                         Band{"trappola.Wav", 150, 600, 0.35, 1},  // a magical body
                                         Band{"trappola.Wav", 0, 150, 0, 0.25},    //
                                         Band{"caduta.Wav", 0, 200, 0, 0.4},       //
                                         Band{"frecciafuoco.wav", 8000, 20000, 0,
                                              0.02}));  // no harsh crackle

// A trap's sound is heard as it strikes, not after.
TEST(Audio, TrapSoundHitsAtOnce) {
    for (const char* name : {"caduta.Wav", "trappola.Wav"}) {
        const std::vector<double> e = envelope(sounds().at(name));
        const auto loudest = std::max_element(e.begin(), e.end()) - e.begin();
        std::cout << name << " loudest at " << 10 * loudest << " ms\n";
        EXPECT_LE(loudest, 10) << name << " peaks " << 10 * loudest << " ms in";
    }
}

// No two sounds alike: neither their colour nor their shape in time match.
TEST(Audio, NoTwoSoundsAlike) {
    for (std::size_t i = 0; i < std::size(kSounds); ++i)
        for (std::size_t j = i + 1; j < std::size(kSounds); ++j) {
            const double colour = correlation(bands(heard(kSounds[i])), bands(heard(kSounds[j])));
            const double shape =
                correlation(envelope(sounds().at(kSounds[i])), envelope(sounds().at(kSounds[j])));
            if (colour > 0.5 || shape > 0.5)
                std::cout << kSounds[i] << " / " << kSounds[j] << ": colour " << colour
                          << ", shape " << shape << '\n';
            EXPECT_LE(std::min(colour, shape), 0.6) << kSounds[i] << " / " << kSounds[j];
        }
}

}  // namespace
