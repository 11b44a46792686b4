// Every sound effect the game plays: a plain PCM WAVE file that decodes, is
// short, not silent, below full scale and faded at both ends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kAssets = ZV_ASSETS_DIR;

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
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    return {text.begin(), text.end()};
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
    EXPECT_EQ(pcm->channels, 1);
    EXPECT_TRUE(pcm->rate == 22050 || pcm->rate == 44100) << pcm->rate;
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
    EXPECT_GE(peak_db, -6.0) << "too quiet";
    EXPECT_GE(rms_db, -30.0) << "mostly silence";

    // Faded in and out: no click at either end.
    EXPECT_LE(std::abs(pcm->samples.front()), 100);
    EXPECT_LE(std::abs(pcm->samples.back()), 100);
}

INSTANTIATE_TEST_SUITE_P(Audio, SoundTest, testing::ValuesIn(kSounds),
                         [](const testing::TestParamInfo<const char*>& param_info) {
                             std::string name = param_info.param;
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

}  // namespace
