// The program's icon at the sizes desktops ask for. Larger sizes repeat each
// pixel; smaller ones average the pixels they cover, so the shapes stay whole.
#include "desktop_icons.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "png_file.h"

namespace zv::art {
namespace {

// The icon at size x size: each destination pixel is the mean of the source
// area it covers, weighted by how much of each source pixel lies inside.
Image resized(const Image& src, int size) {
    Image out(size, size, {});
    const double step = static_cast<double>(src.width()) / size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double sum[3] = {0, 0, 0};
            double weight = 0;
            const double x0 = x * step, x1 = x0 + step, y0 = y * step, y1 = y0 + step;
            for (int sy = static_cast<int>(y0); sy < y1 && sy < src.height(); ++sy)
                for (int sx = static_cast<int>(x0); sx < x1 && sx < src.width(); ++sx) {
                    const double w = (std::min<double>(sx + 1, x1) - std::max<double>(sx, x0)) *
                                     (std::min<double>(sy + 1, y1) - std::max<double>(sy, y0));
                    const Rgb c = src.at(sx, sy);
                    sum[0] += w * c.r;
                    sum[1] += w * c.g;
                    sum[2] += w * c.b;
                    weight += w;
                }
            const auto channel = [&](int i) {
                return static_cast<std::uint8_t>(std::clamp(sum[i] / weight + 0.5, 0.0, 255.0));
            };
            out.set(x, y, {channel(0), channel(1), channel(2)});
        }
    return out;
}

std::string hex_colour(Rgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// One rectangle for each run of equal pixels in a row.
void write_svg(const Image& icon, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << icon.width() << ' '
        << icon.height() << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width();) {
            int end = x + 1;
            while (end < icon.width() && icon.at(end, y) == icon.at(x, y)) ++end;
            out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x
                << "\" height=\"1\" fill=\"" << hex_colour(icon.at(x, y)) << "\"/>\n";
            x = end;
        }
    out << "</svg>\n";
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void write_desktop_icons(const Image& icon, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const Image picture =
            size >= icon.width() ? icon.scaled_up(size / icon.width()) : resized(icon, size);
        write_png(picture, folder / ("zorvalis_" + std::to_string(size) + ".png"));
    }
    write_svg(icon, folder / "zorvalis.svg");
}

}  // namespace zv::art
