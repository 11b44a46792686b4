#include "qt/sheet_loader.h"

#include <QImageReader>
#include <cstring>

#include "platform/sheets.h"
#include "qt/widget_kit.h"

namespace zv::qt {

Image to_image(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    Image out(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(out.row(y), rgb.constScanLine(y), static_cast<size_t>(rgb.width()) * 4);
    return out;
}

QImage view_of(const Image& image) {
    return QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                  static_cast<qsizetype>(image.width) * 4, QImage::Format_RGB32);
}

QImage read_png(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

void load_sheets(RasterPlatform& raster) {
    for (int i = 0; i < kSheetCount; ++i) {
        const auto id = static_cast<SheetId>(i);
        const auto file = sheet_info(id).file;
        const QImage picture =
            read_png(QStringLiteral(":/sprites/") + qstr(file) + QStringLiteral(".png"));
        if (!picture.isNull()) raster.set_sheet(id, to_image(picture));
    }
}

QImage screen_image(const QString& name, QSize size) {
    QImage picture = read_png(QStringLiteral(":/screens/") + name + QStringLiteral(".png"));
    if (!picture.isNull()) return picture;
    QImage blank(size, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return blank;
}

QImage with_palette(const QImage& picture) {
    if (picture.format() != QImage::Format_RGB32) return picture;
    // Qt gives each colour its own entry while there are at most 256 of them,
    // and falls back to a fixed cube of 256 colours past that: fewer than 256
    // entries means every colour was kept as it is.
    QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    return indexed.colorCount() < 256 ? indexed : picture;
}

QPixmap screen_picture(const QString& name, QSize size) {
    // Read as an image: a pixmap read from a file would stay in Qt's pixmap
    // cache after the window no longer holds it.
    return QPixmap::fromImage(screen_image(name, size));
}

}  // namespace zv::qt
