// Pictures for the benchmarks' sheets, made up, so that drawing them costs
// what drawing the real ones does.
#pragma once

#include "platform/raster/raster_platform.h"

namespace zv {

// Solid tiles stay one colour; pictures get a pattern in which about a third
// of the pixels are the sheet's key.
void give_sheets_pictures(RasterPlatform& p);

}  // namespace zv
