// Sprite sheets of the real sizes without the real pictures: a pattern of
// colours with the sheet's colour key scattered through it, so that every kind
// of copy the renderer makes reads and writes the whole of its rectangles.
#pragma once

#include "platform/raster/raster_platform.h"

namespace zv::test {

void give_patterned_sheets(RasterPlatform& platform);

}  // namespace zv::test
