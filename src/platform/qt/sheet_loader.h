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

// A picture of the screens by file name ("Picture2"), or a transparent blank of
// `size` when it is missing.
QPixmap screen_picture(const QString& name, QSize size);

}  // namespace zv::qt
