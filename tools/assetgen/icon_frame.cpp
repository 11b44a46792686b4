/*
 * Paints a square button face in three passes: a vertical shade from 112% of the face colour at
 * the top toward 82% at the bottom, then a light and a dark bevel one pixel in, then a rim over
 * the outer edge.
 */
#include "icon_frame.h"

namespace zv::art {

Image bevel_tile(int size, Rgb face) {
    Image img(size, size, face);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) img.set(x, y, scaled(face, 1.12 - 0.3 * y / size));
    const Rgb light = mixed(face, hex(0xFFFFFF), 0.55);
    const Rgb dark = scaled(face, 0.45);
    for (int i = 1; i < size - 1; ++i) {
        img.set(i, 1, light);
        img.set(1, i, light);
        img.set(i, size - 2, dark);
        img.set(size - 2, i, dark);
    }
    const Rgb rim = hex(0x141423);
    for (int i = 0; i < size; ++i) {
        img.set(i, 0, rim);
        img.set(0, i, rim);
        img.set(i, size - 1, rim);
        img.set(size - 1, i, rim);
    }
    return img;
}

}  // namespace zv::art
