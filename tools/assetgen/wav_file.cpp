/*
 * Writes 16-bit mono PCM samples as a RIFF WAVE file: write_wav sizes the data, then writes the
 * 44-byte header and the samples through a helper that puts each integer low byte first, throwing
 * if the stream fails.
 */
#include "wav_file.h"

#include <fstream>
#include <stdexcept>
#include <string_view>

namespace zv::art {

namespace {

class LittleEndian {
  public:
    explicit LittleEndian(std::ofstream& out) : out_(out) {}
    void tag(std::string_view four) { out_.write(four.data(), 4); }
    void u16(std::uint32_t v) { bytes(v, 2); }
    void u32(std::uint32_t v) { bytes(v, 4); }

  private:
    void bytes(std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out_.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    std::ofstream& out_;
};

}  // namespace

void write_wav(const std::vector<std::int16_t>& samples, int rate,
               const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
    LittleEndian le(out);
    le.tag("RIFF");
    // The RIFF size counts everything after this field, which is the 36 header bytes from WAVE to
    // the data size plus the samples, so 1000 samples give 2036.
    le.u32(36 + data_bytes);
    le.tag("WAVE");
    le.tag("fmt ");
    le.u32(16);
    le.u16(1);  // PCM
    le.u16(1);  // mono
    le.u32(static_cast<std::uint32_t>(rate));
    le.u32(static_cast<std::uint32_t>(rate) * 2);
    le.u16(2);   // bytes per frame
    le.u16(16);  // bits per sample
    le.tag("data");
    le.u32(data_bytes);
    for (const std::int16_t s : samples) le.u16(static_cast<std::uint16_t>(s));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace zv::art
