// What the asset tests share: where the committed assets are, and the colour
// keys the sheets use for what the game leaves undrawn.
#pragma once

#include <QRgb>
#include <string>

inline const std::string kAssets = ZV_ASSETS_DIR;
inline constexpr QRgb kRed = 0xFF0000;
inline constexpr QRgb kWhite = 0xFFFFFF;
inline constexpr QRgb kMagenta = 0xFF00FF;
