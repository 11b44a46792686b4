// The title logo, 200 x 100: "Zorvalis" in our own block letters, gold on a
// night-blue plaque with a few stars.
#include <cmath>

#include "draw.h"
#include "families.h"

namespace zv::art {

namespace {

// A glyph as rows of '#' (ink) and '.' (bare); every row of one letter has the same width, so
// rows[0].size() gives the letter's width in font pixels.
struct Letter {
    char c;
    PixelMap rows;  // 10 rows: cap height, lower case from row 3
};

const Letter kLetters[] = {
    {'Z',
     {"######", "######", "....##", "...##.", "..##..", ".##...", "##....", "##....", "######",
      "######"}},
    {'o',
     {".....", ".....", ".....", ".###.", "##.##", "##.##", "##.##", "##.##", "##.##", ".###."}},
    {'r',
     {".....", ".....", ".....", "##.##", "####.", "##...", "##...", "##...", "##...", "##..."}},
    {'v',
     {".....", ".....", ".....", "##.##", "##.##", "##.##", "##.##", "##.##", ".###.", "..#.."}},
    {'a',
     {".....", ".....", ".....", ".###.", "...##", ".####", "##.##", "##.##", "##.##", ".####"}},
    {'l', {"##", "##", "##", "##", "##", "##", "##", "##", "##", "##"}},
    {'i', {"##", "##", "..", "##", "##", "##", "##", "##", "##", "##"}},
    {'s',
     {".....", ".....", ".....", ".####", "##...", "##...", ".###.", "...##", "...##", "####."}},
};

// Linear search; a character missing from kLetters falls back to kLetters[0], the 'Z', so any word
// still draws.
const Letter& letter(char c) {
    for (const Letter& l : kLetters)
        if (l.c == c) return l;
    return kLetters[0];
}

// Each font pixel becomes a kScale x kScale block, so the 10-row letters stand 40 px tall.
constexpr int kScale = 4;
constexpr Rgb kNight = hex(0x19163C);

}  // namespace

void add_logo(Catalogue& out) {
    Image img(200, 100, kNight);
    // Plaque gradient: the vertical distance is doubled, so lines of equal colour are ellipses
    // twice as wide as tall; the blend factor is that distance over 130, capped at 1, e.g. (0, 50)
    // gives 100 / 130, about 0.77.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            img.set(x, y,
                    mixed(hex(0x2D2864), kNight,
                          std::min(1.0, std::hypot(x - 100, (y - 50) * 2) / 130)));
    // Forty stars; noise channels 1, 2 and 3 of each index give x, y and brightness, the position
    // scaled by the image size.
    for (int i = 0; i < 40; ++i) {
        const int x = static_cast<int>(noise(i, 1, 5) * 200);
        const int y = static_cast<int>(noise(i, 2, 5) * 100);
        img.set(x, y, mixed(kNight, hex(0xFFFFFF), 0.3 + 0.6 * noise(i, 3, 5)));
    }

    const std::string word = "Zorvalis";
    int width = 0;
    for (const char c : word) width += (static_cast<int>(letter(c).rows[0].size()) + 1) * kScale;
    width -= kScale;
    // The letters go on their own image keyed by kNight, so the outlines and the shadow can find
    // them by colour.
    Image text(200, 100, kNight);
    int x = (200 - width) / 2;
    const int top = 28;
    const Rgb top_gold = hex(0xFFEB8C);
    const Rgb low_gold = hex(0xD28219);
    for (const char c : word) {
        const Letter& l = letter(c);
        for (std::size_t j = 0; j < l.rows.size(); ++j)
            for (std::size_t i = 0; i < l.rows[j].size(); ++i)
                if (l.rows[j][i] == '#')
                    for (int v = 0; v < kScale; ++v) {
                        // The gold blend runs per screen row, from 0 at the top to 39/40 at the
                        // bottom row of the 40 px letters.
                        const int y = top + static_cast<int>(j) * kScale + v;
                        text.fill_rect(x + static_cast<int>(i) * kScale, y, kScale, 1,
                                       mixed(top_gold, low_gold, (y - top) / 40.0));
                    }
        x += (static_cast<int>(l.rows[0].size()) + 1) * kScale;
    }
    outline(text, kNight, hex(0x5A2D0A), true);
    outline(text, kNight, hex(0x0A0814), true);
    // A drop shadow, then the letters.
    for (int y = 0; y < 100; ++y)
        for (int xx = 0; xx < 200; ++xx)
            if (text.at(xx, y) != kNight && img.contains(xx + 3, y + 3))
                img.set(xx + 3, y + 3, hex(0x0A0814));
    // The shadow is laid 3 px down and right first, so the letters cover it where the two overlap.
    img.draw_keyed(text, 0, 0, kNight);
    // A twinkle at the Z's upper right corner.
    const int sx = (200 - width) / 2 + 6 * kScale;
    const int sy = top - 1;
    // Four arms 1 to 4 px long, each ring of pixels a little more gold than the last; the centre
    // is set white afterwards.
    for (int r = 1; r <= 4; ++r) {
        const Rgb c = mixed(hex(0xFFFFFF), hex(0xFFE68C), r / 4.0);
        for (const auto& [dx, dy] :
             {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
            img.set(sx + dx * r, sy + dy * r, c);
    }
    img.set(sx, sy, hex(0xFFFFFF));
    out.add("screens/logo.png", img);
}

}  // namespace zv::art
