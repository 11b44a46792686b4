/*
 * Bridges the game's in-memory pictures and Qt. It loads each sprite sheet and screen picture from
 * the ":/sprites/" and ":/screens/" resources, copies a QImage into an Image, and wraps an Image
 * as a QImage without copying it.
 */
#include "platform/qt/sheet_loader.h"

#include <cstring>

#include "platform/qt/widget_kit.h"
#include "platform/sheets.h"

namespace zv::qt {

Image to_image(const QImage& picture) {
    // RGB32 stores each pixel as 0xffRRGGBB in 4 bytes, the same layout as an Image pixel, so each
    // scan line can be copied whole.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    Image out(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(out.row(y), rgb.constScanLine(y), static_cast<size_t>(rgb.width()) * 4);
    return out;
}

QImage view_of(const Image& image) {
    // The stride is width * 4 because an Image packs its rows with no padding. The QImage borrows
    // the vector's buffer, so any resize of `image.pixels` leaves it pointing at freed memory.
    return QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                  static_cast<qsizetype>(image.width) * 4, QImage::Format_RGB32);
}

void load_sheets(RasterPlatform& raster) {
    for (int i = 0; i < kSheetCount; ++i) {
        const auto id = static_cast<SheetId>(i);
        const auto file = sheet_info(id).file;
        // A sheet's file name comes from its sheet_info, so sheet 3 with file "tiles" reads
        // ":/sprites/tiles.png".
        const QImage picture(QStringLiteral(":/sprites/") + qstr(file) + QStringLiteral(".png"));
        // A missing or unreadable picture is null. The sheet then keeps the opaque black image of
        // its listed size that RasterPlatform was built with.
        if (!picture.isNull()) raster.set_sheet(id, to_image(picture));
    }
}

QPixmap screen_picture(const QString& name, QSize size) {
    // Read as an image: a pixmap read from a file would stay in Qt's pixmap
    // cache after the window no longer holds it.
    const QImage picture(QStringLiteral(":/screens/") + name + QStringLiteral(".png"));
    if (!picture.isNull()) return QPixmap::fromImage(picture);
    // The blank has the caller's size, so the layout stays the same when the picture is missing.
    QPixmap blank(size);
    blank.fill(Qt::transparent);
    return blank;
}

}  // namespace zv::qt
