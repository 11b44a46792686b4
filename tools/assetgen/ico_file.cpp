/*
 * Builds the whole one-image icon file in memory, little-endian, then writes it in one go. The
 * parts are a 6-byte header, a 16-byte directory entry, a 40-byte bitmap header, bottom-up BGRA
 * pixels and a 1-bit mask.
 */
#include "ico_file.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace zv::art {

namespace {

// Appends the low `bytes` bytes of v, least significant first.
void put(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

void write_ico(const Image& img, Rgb clear, const std::filesystem::path& file) {
    const auto w = static_cast<std::uint32_t>(img.width());
    const auto h = static_cast<std::uint32_t>(img.height());
    // Mask rows are padded to whole 32-bit words: width 32 needs 4 bytes and width 48 needs 8. At
    // 32 x 32, image_bytes is 40 + 4096 + 128 = 4264.
    const std::uint32_t mask_stride = ((w + 31) / 32) * 4;
    const std::uint32_t image_bytes = 40 + w * h * 4 + mask_stride * h;

    std::vector<std::uint8_t> out;
    put(out, 0, 2);  // reserved
    put(out, 1, 2);  // an icon
    put(out, 1, 2);  // one image
    // One byte cannot hold 256, so that size is written as 0.
    put(out, w < 256 ? w : 0, 1);
    put(out, h < 256 ? h : 0, 1);
    put(out, 0, 1);   // no palette
    put(out, 0, 1);   // reserved
    put(out, 1, 2);   // planes
    put(out, 32, 2);  // bits per pixel
    put(out, image_bytes, 4);
    // 22 is the 6-byte header plus the 16-byte entry.
    put(out, 22, 4);  // the image follows this directory

    put(out, 40, 4);  // BITMAPINFOHEADER
    put(out, w, 4);
    put(out, 2 * h, 4);  // colour rows and mask rows
    put(out, 1, 2);
    put(out, 32, 2);
    put(out, 0, 4);  // uncompressed
    put(out, w * h * 4 + mask_stride * h, 4);
    put(out, 0, 4);
    put(out, 0, 4);
    put(out, 0, 4);
    put(out, 0, 4);

    for (int y = img.height() - 1; y >= 0; --y)  // bottom row first
        for (int x = 0; x < img.width(); ++x) {
            const Rgb c = img.at(x, y);
            const bool transparent = c == clear;
            // Clear pixels become all zero, with alpha 0.
            out.push_back(transparent ? 0 : c.b);
            out.push_back(transparent ? 0 : c.g);
            out.push_back(transparent ? 0 : c.r);
            out.push_back(transparent ? 0 : 255);
        }
    for (int y = img.height() - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(mask_stride, 0);
        for (int x = 0; x < img.width(); ++x)
            if (img.at(x, y) == clear) {
                // A set bit marks a transparent pixel, and the leftmost pixel of each byte is its
                // top bit.
                const auto bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
                row[static_cast<std::size_t>(x / 8)] |= bit;
            }
        out.insert(out.end(), row.begin(), row.end());
    }

    std::ofstream f(file, std::ios::binary);
    f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // A file that fails to open or write leaves the stream failed, so this throws.
    if (!f) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace zv::art
