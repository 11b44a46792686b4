/*
 * Copies an Image pixel by pixel into a Qt RGB888 image and saves it as PNG, throwing
 * std::runtime_error with the path when Qt cannot write the file.
 */
#include "png_file.h"

#include <QImage>
#include <cstring>
#include <stdexcept>

namespace zv::art {

void write_png(const Image& img, const std::filesystem::path& file) {
    QImage out(img.width(), img.height(), QImage::Format_RGB888);
    for (int y = 0; y < img.height(); ++y) {
        // Qt may pad each scan line, so pixels are written row by row through scanLine, three
        // bytes per pixel in R, G, B order, rather than as one flat buffer.
        uchar* row = out.scanLine(y);
        for (int x = 0; x < img.width(); ++x) {
            const Rgb c = img.at(x, y);
            row[3 * x] = c.r;
            row[3 * x + 1] = c.g;
            row[3 * x + 2] = c.b;
        }
    }
    if (!out.save(QString::fromStdString(file.string()), "PNG"))
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace zv::art
