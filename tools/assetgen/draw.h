// Drawing on the generator's pictures: pixel maps stamped through a palette,
// lines, filled shapes, copies and the colour helpers the families share.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "image.h"

namespace zv::art {

// Pixel maps: each character of a row is looked up in the palette; characters
// that are not in it ('.' by convention) leave the picture untouched.
using Palette = std::map<char, Rgb>;
using PixelMap = std::vector<std::string_view>;

void stamp(Image& img, int x, int y, const PixelMap& rows, const Palette& palette);

struct Point {
    double x;
    double y;
};

void line(Image& img, int x0, int y0, int x1, int y1, Rgb c);
// A line of the given width made of round dabs.
void thick_line(Image& img, Point a, Point b, double width, Rgb c);
// Filled shapes cover the pixels whose centres fall inside them.
void disc(Image& img, Point centre, double radius, Rgb c);
void ellipse(Image& img, Point centre, double rx, double ry, Rgb c);
void ring(Image& img, Point centre, double inner, double outer, Rgb c);
void polygon(Image& img, const std::vector<Point>& corners, Rgb c);

// Puts ink on every background pixel that touches a drawn one (sides only, or
// corners too), inside the rows [top, bottom).
void outline(Image& img, Rgb background, Rgb ink, bool corners, int top, int bottom);
void outline(Image& img, Rgb background, Rgb ink, bool corners = false);

// Replaces every pixel of colour from by colour to.
void recolour(Image& img, Rgb from, Rgb to);

// Repeatable value noise in [0, 1) for a pixel and a seed.
double noise(int x, int y, std::uint32_t seed);

// A three-step ramp around a base colour, for shading pixel maps.
struct Ramp {
    Rgb dark;
    Rgb mid;
    Rgb light;
};
Ramp ramp(Rgb base);

}  // namespace zv::art
