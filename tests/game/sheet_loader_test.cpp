/*
 * Tests the bridge between Qt images and the game's Image. to_image copies colours and forces
 * every pixel opaque. view_of wraps an Image's own pixel memory without copying it. with_palette
 * turns a picture into one byte per pixel only when no pixel changes. load_sheets fills every
 * sheet from the resource PNGs, clearing alpha on key-coloured pixels.
 */
#include "qt/sheet_loader.h"

#include <gtest/gtest.h>

#include <QFile>

#include "qt/widget_kit.h"
#include "support/recording_platform.h"

namespace zv::qt {
namespace {

TEST(SheetLoader, ToImageKeepsColoursAndMakesThemOpaque) {
    QImage picture(3, 2, QImage::Format_ARGB32);
    // The fill is fully transparent, yet (10, 20, 30) must come back as 0xFF0A141E: 0x0A, 0x14 and
    // 0x1E with alpha forced to 0xFF.
    picture.fill(QColor(10, 20, 30, 0));
    picture.setPixel(2, 1, qRgba(255, 0, 255, 128));
    const Image image = to_image(picture);
    ASSERT_EQ(image.width, 3);
    ASSERT_EQ(image.height, 2);
    EXPECT_EQ(image.at(0, 0), 0xFF0A141Eu);
    // The half-transparent magenta keeps its RGB, and its alpha is raised to 0xFF.
    EXPECT_EQ(image.at(2, 1) & 0x00FFFFFFu, 0x00FF00FFu);
    EXPECT_EQ(image.at(2, 1) >> 24, 0xFFu);
}

TEST(SheetLoader, ViewOfReadsThePixelsInPlace) {
    Image image(4, 3);
    image.row(2)[3] = argb(1, 2, 3);
    const QImage view = view_of(image);
    // The view's bits start at the Image's own pixel buffer, so writes to the Image show in the
    // view while both exist.
    EXPECT_EQ(view.constBits(), reinterpret_cast<const uchar*>(image.pixels.data()));
    EXPECT_EQ(view.size(), QSize(4, 3));
    EXPECT_EQ(view.pixel(3, 2), qRgb(1, 2, 3));
}

// A picture of few colours shrinks to a byte a pixel with the very same
// colours; past 255 colours, or with transparency, it stays as it is.
TEST(SheetLoader, WithPaletteKeepsEveryPixel) {
    const auto picture = [](QImage::Format format, int colours) {
        QImage p(40, 30, format);
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) {
                // Each pixel takes colour number c from its position, cycling through the
                // requested count. Every third number gets alpha 100, which only an ARGB32 picture
                // keeps.
                const int c = (y * p.width() + x) % colours;
                p.setPixel(x, y, qRgba(c % 256, c / 256, 255 - c % 7, c % 3 ? 255 : 100));
            }
        return p;
    };
    // The limit lies between 255 colours, which are indexed, and 256, which are kept as they are.
    // Three colours with transparency also stay ARGB32.
    const struct {
        QImage::Format format;
        int colours;
        QImage::Format kept;
    } cases[] = {
        {QImage::Format_RGB32, 3, QImage::Format_Indexed8},
        {QImage::Format_RGB32, 255, QImage::Format_Indexed8},
        {QImage::Format_RGB32, 256, QImage::Format_RGB32},
        {QImage::Format_RGB32, 300, QImage::Format_RGB32},
        {QImage::Format_ARGB32, 3, QImage::Format_ARGB32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colours);
        const QImage original = picture(c.format, c.colours);
        const QImage kept = with_palette(original);
        EXPECT_EQ(kept.format(), c.kept);
        ASSERT_EQ(kept.size(), original.size());
        for (int y = 0; y < original.height(); ++y)
            for (int x = 0; x < original.width(); ++x)
                ASSERT_EQ(kept.pixel(x, y), original.pixel(x, y)) << x << "," << y;
    }
}

// Every sheet takes its picture from the resources, or stays blank at its size
// while its picture is missing.
TEST(SheetLoader, EverySheetIsItsPictureOrBlank) {
    test::RecordingPlatform raster;
    load_sheets(raster);
    for (int i = 0; i < kSheetCount; ++i) {
        const auto id = static_cast<SheetId>(i);
        const SheetInfo& info = sheet_info(id);
        const QString file = QStringLiteral(":/sprites/%1.png").arg(qstr(info.file));
        const Image& sheet = raster.sheet(id);
        SCOPED_TRACE(file.toStdString());
        // A missing picture leaves a blank sheet at the width and height its SheetInfo gives.
        if (!QFile::exists(file)) {
            EXPECT_EQ(sheet.width, info.width);
            EXPECT_EQ(sheet.height, info.height);
            continue;
        }
        const QImage picture = QImage(file).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(sheet.width, picture.width());
        ASSERT_EQ(sheet.height, picture.height());
        // A sheet may have no key colour, in which case no pixel is keyed.
        const auto key = key_colour(info.key);
        for (int y = 0; y < sheet.height; ++y)
            for (int x = 0; x < sheet.width; ++x) {
                const QRgb p = picture.pixel(x, y);
                const bool keyed =
                    key && qRed(p) == key->r && qGreen(p) == key->g && qBlue(p) == key->b;
                // A pixel matching the key keeps its RGB but gets alpha 0. Every other pixel gets
                // kOpaque.
                ASSERT_EQ(sheet.at(x, y), (p & 0x00FFFFFFu) | (keyed ? 0u : kOpaque))
                    << x << "," << y;
            }
    }
}

}  // namespace
}  // namespace zv::qt
