// The sprite sheets and screen pictures that ship inside the program as Qt
// resources, and the bridge between in-memory images and QImage.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include "platform/raster/image.h"
#include "platform/raster/raster_platform.h"

namespace zv::qt {

// Gives every sheet its picture from the resources; a sheet whose picture is
// missing stays blank.
void load_sheets(RasterPlatform& raster);

// A copy of a picture as opaque 0xAARRGGBB pixels.
Image to_image(const QImage& picture);

// A QImage that reads the image's pixels in place (no copy); valid while the
// image keeps its size.
QImage view_of(const Image& image);

// Reads a PNG file or resource. The format is named rather than guessed: a
// guess asks every image plugin Qt has (JPEG, GIF, ...), and so loads them all.
QImage read_png(const QString& path);

// A picture of the screens by file name ("Picture2"), or a transparent blank of
// `size` when it is missing: as decoded, or ready for the window system.
QImage screen_image(const QString& name, QSize size);
QPixmap screen_picture(const QString& name, QSize size);

// An opaque picture of fewer than 256 colours as a byte a pixel and a table of
// its colours, which paints the same pixels; any other picture as it is.
QImage with_palette(const QImage& picture);

}  // namespace zv::qt
