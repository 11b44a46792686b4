// What a player reads at a glance, measured on the committed sheets: whose
// wizard it is, which one is selected, who has acted, which floor bites. The
// figures are composed here the way the board draws them, over a plain floor.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

#include "asset_files.h"

namespace {

QImage sheet(const std::string& name) {
    QImage img(QString::fromStdString(kAssets + "/sprites/" + name + ".png"));
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage icon(int k) {
    return QImage(QString::fromStdString(kAssets + "/screens/magia_" + std::to_string(k) + ".png"))
        .convertToFormat(QImage::Format_RGB32);
}

// The plain floor slab the board is mostly made of.
constexpr QRgb kFloor = 0x85816C;

double luma(QRgb c) {
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

struct Hsv {
    double h;  // degrees
    double s;
    double v;
};

Hsv hsv(QRgb c) {
    const double r = qRed(c) / 255.0;
    const double g = qGreen(c) / 255.0;
    const double b = qBlue(c) / 255.0;
    const double hi = std::max({r, g, b});
    const double lo = std::min({r, g, b});
    const double d = hi - lo;
    double h = 0;
    if (d > 0) {
        if (hi == r)
            h = 60 * std::fmod((g - b) / d + 6, 6);
        else if (hi == g)
            h = 60 * ((b - r) / d + 2);
        else
            h = 60 * ((r - g) / d + 4);
    }
    return {h, hi > 0 ? d / hi : 0, hi};
}

double hueDistance(double a, double b) {
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360 - d);
}

// A pixel that reads as a colour at all (not grey, not near black).
bool colourful(QRgb c) {
    const Hsv x = hsv(c);
    return x.s >= 0.35 && x.v >= 0.3;
}

// Mean hue of the colourful pixels of a rectangle, or a negative number when
// there are none; skips the colour key.
double meanHue(const QImage& img, QRect r, QRgb key) {
    double sx = 0;
    double sy = 0;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = img.pixel(x, y) & 0xFFFFFF;
            if (c == key || !colourful(c)) continue;
            const double h = hsv(c).h * std::numbers::pi / 180;
            sx += std::cos(h);
            sy += std::sin(h);
            ++n;
        }
    if (n == 0) return -1;
    const double h = std::atan2(sy, sx) * 180 / std::numbers::pi;
    return h < 0 ? h + 360 : h;
}

// A wizard as the board draws it on one cell: its ground marker 8 px above the
// cell, the body and robe 12 px above, the hat at (7, -18) read from its band's
// second row, the staff with the body. Each layer writes its own tag beside the
// colour, so a test can tell which layer a visible pixel came from.
enum class Layer { Floor, Marker, Figure };

struct Cell {
    // Rows -24..31 of the cell, so the hat fits.
    static constexpr int kTop = 24;
    QImage colour{32, 56, QImage::Format_RGB32};
    std::vector<Layer> layer = std::vector<Layer>(32 * 56, Layer::Floor);

    Cell() { colour.fill(kFloor); }
    void put(const QImage& src, QRect from, int dx, int dy, QRgb key, Layer tag) {
        for (int y = 0; y < from.height(); ++y)
            for (int x = 0; x < from.width(); ++x) {
                const QRgb c = src.pixel(from.left() + x, from.top() + y) & 0xFFFFFF;
                const int tx = dx + x;
                const int ty = dy + y + kTop;
                if (c == key || tx < 0 || tx >= 32 || ty < 0 || ty >= 56) continue;
                colour.setPixel(tx, ty, c);
                layer[static_cast<std::size_t>(ty * 32 + tx)] = tag;
            }
    }
    QRgb at(int x, int y) const { return colour.pixel(x, y + kTop) & 0xFFFFFF; }
    Layer from(int x, int y) const { return layer[static_cast<std::size_t>((y + kTop) * 32 + x)]; }
};

// A standing fire wizard in the tall hat of the first colour with the first
// staff; the robes of all schools share one outline, so it stands for them all.
Cell composed(const std::string& marker) {
    Cell cell;
    cell.put(sheet(marker), {0, 0, 32, 32}, 0, -8, kWhite, Layer::Marker);
    cell.put(sheet("aniOmino_0"), {0, 0, 32, 32}, 0, -12, kRed, Layer::Figure);
    cell.put(sheet("abiti_0"), {0, 0, 32, 32}, 0, -12, kMagenta, Layer::Figure);
    cell.put(sheet("cappelli"), {0, 1, 16, 17}, 7, -18, kRed, Layer::Figure);
    cell.put(sheet("mano"), {0, 0, 32, 32}, 0, -12, kRed, Layer::Figure);
    return cell;
}

// The robes the four schools wear in play: fire, sky, earth, sea.
constexpr int kSchoolRobes[] = {0, 1, 4, 2};

double teamHue(int team) {
    const QImage ring = sheet("CPG_" + std::to_string(team));
    return meanHue(ring, ring.rect(), kWhite);
}

double robeHue(int row) {
    return meanHue(sheet("abiti_0"), {0, 32 * row, 32, 32}, kMagenta);
}

// The two teams' colours lie far apart on the colour wheel, and no school's
// robe and no hat colour sits near either of them, so a coloured pixel on a
// figure never passes for a team sign.
TEST(ReadableTeams, TeamColoursStandApartFromRobesAndHats) {
    const double t1 = teamHue(1);
    const double t2 = teamHue(2);
    std::cout << "team hues " << t1 << " and " << t2 << ", apart " << hueDistance(t1, t2) << '\n';
    EXPECT_GE(hueDistance(t1, t2), 100);
    for (const int row : kSchoolRobes) {
        const double h = robeHue(row);
        const double d = std::min(hueDistance(h, t1), hueDistance(h, t2));
        std::cout << "robe " << row << " hue " << h << ", nearest team " << d << '\n';
        EXPECT_GE(d, 40) << "robe row " << row;
    }
    const QImage hats = sheet("cappelli");
    for (int band = 0; band < 16; ++band) {
        const double h = meanHue(hats, {0, 16 * band, 96, 16}, kRed);
        if (h < 0) continue;  // grey, black or white
        const double d = std::min(hueDistance(h, t1), hueDistance(h, t2));
        EXPECT_GE(d, 40) << "hat colour " << band << " hue " << h;
    }
}

// Around a standing wizard the marker shows a wide band of its team's colour.
TEST(ReadableTeams, GroundMarkerShowsAroundTheFigure) {
    for (const int team : {1, 2}) {
        const double hue = teamHue(team);
        {
            const Cell cell = composed("CPG_" + std::to_string(team));
            int team_pixels = 0;
            for (int y = -24; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    if (cell.from(x, y) == Layer::Marker && colourful(cell.at(x, y)) &&
                        hueDistance(hsv(cell.at(x, y)).h, hue) < 20)
                        ++team_pixels;
            std::cout << "team " << team << ": " << team_pixels << " team-coloured pixels show\n";
            EXPECT_GE(team_pixels, 220) << "team " << team;
        }
    }
}

// The selected marker's two pictures differ strongly where they show round
// the figure, and its brackets reach beyond the figure on every side.
TEST(ReadableSelection, BlinkIsStrongAndBracketsReachPastTheRobe) {
    for (const int team : {1, 2}) {
        const Cell on = composed("CPGS_" + std::to_string(team));
        const Cell off = composed("CPGS_" + std::to_string(team + 3));
        int changed = 0;
        double change = 0;
        for (int y = -24; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const double d = std::abs(luma(on.at(x, y)) - luma(off.at(x, y)));
                if (d < 16) continue;
                ++changed;
                change += d;
            }
        const double mean = changed ? change / changed : 0;
        std::cout << "team " << team << " blink: " << changed << " pixels change by " << mean
                  << " levels\n";
        EXPECT_GE(changed, 200) << "team " << team;
        EXPECT_GE(mean, 90) << "team " << team;

        // A bright piece of the marker in each corner of the cell, clear of the
        // figure: above its shoulders and beside its feet, left and right.
        const QImage marker = sheet("CPGS_" + std::to_string(team));
        for (const QRect corner :
             {QRect(0, 0, 6, 12), QRect(26, 0, 6, 12), QRect(0, 22, 6, 10), QRect(26, 22, 6, 10)}) {
            int bright = 0;
            for (int y = corner.top(); y <= corner.bottom(); ++y)
                for (int x = corner.left(); x <= corner.right(); ++x) {
                    const QRgb c = marker.pixel(x, y) & 0xFFFFFF;
                    if (c != kWhite && luma(c) >= 170) ++bright;
                }
            EXPECT_GE(bright, 4) << "team " << team << " corner at " << corner.x() << ","
                                 << corner.y();
        }
    }
}

// How much a keyed picture stands out from the floor it is drawn on.
double salience(const QImage& img, QRgb key) {
    double sum = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y) & 0xFFFFFF;
            if (c != key) sum += std::abs(luma(c) - luma(kFloor));
        }
    return sum;
}

TEST(ReadableTurn, DoneMarkIsAsVisibleAsToDoMark) {
    const double to_do = salience(sheet("t_dafare"), kMagenta);
    const double done = salience(sheet("t_fatto"), kMagenta);
    std::cout << "turn marks stand out: to do " << to_do << ", done " << done << '\n';
    EXPECT_GE(done, 0.8 * to_do);
    EXPECT_LE(done, 1.5 * to_do) << "the done mark should not outshine the one still to act";
}

// The warm warning colour round a trap: orange to gold, strong and bright.
bool warning(QRgb c) {
    const Hsv x = hsv(c);
    return x.h >= 15 && x.h <= 55 && x.s >= 0.6 && x.v >= 0.7;
}

// Warning pixels within 4 px of a frame's edge.
int warningRim(const QImage& img, QRect frame, QRgb key) {
    int n = 0;
    for (int y = frame.top(); y <= frame.bottom(); ++y)
        for (int x = frame.left(); x <= frame.right(); ++x) {
            const int edge = std::min(
                {x - frame.left(), frame.right() - x, y - frame.top(), frame.bottom() - y});
            const QRgb c = img.pixel(x, y) & 0xFFFFFF;
            if (edge < 4 && c != key && warning(c)) ++n;
        }
    return n;
}

// Every trap in every phase of its animation carries a warm warning rim, and
// the spikes always show; no decoration does, so a rim means danger.
TEST(ReadableFloor, TrapsWarnAndDecorationsDoNot) {
    const QImage traps = sheet("trap");
    for (int kind = 1; kind <= 3; ++kind)
        for (int phase = 0; phase < 4; ++phase) {
            const int rim = warningRim(traps, {32 * kind, 32 * phase, 32, 32}, kRed);
            if (phase == 0) std::cout << "trap " << kind << " warning rim " << rim << " px\n";
            EXPECT_GE(rim, 40) << "trap " << kind << " phase " << phase + 1;
        }
    for (int phase = 0; phase < 4; ++phase) {
        int steel = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 32; x < 64; ++x)
                if (const QRgb c = traps.pixel(x, 32 * phase + y) & 0xFFFFFF;
                    c != kRed && luma(c) >= 170 && hsv(c).s < 0.2)
                    ++steel;
        EXPECT_GE(steel, 18) << "spikes in phase " << phase + 1;
    }
    const QImage decorations = sheet("addobbo");
    for (int d = 1; d <= 9; ++d)
        EXPECT_LE(warningRim(decorations, {32 * d, 0, 32, 32}, kRed), 4) << "decoration " << d;
}

// The summoned golem stands on its own cell in colours of its own.
TEST(ReadableFigures, GolemStandsOutFromTheFloor) {
    const QImage golem = sheet("evocazione");
    int lowest = 0;
    int near_floor = 0;
    int drawn = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb c = golem.pixel(x, y) & 0xFFFFFF;
            if (c == kMagenta) continue;
            ++drawn;
            lowest = y;
            const int d = std::abs(qRed(c) - qRed(kFloor)) + std::abs(qGreen(c) - qGreen(kFloor)) +
                          std::abs(qBlue(c) - qBlue(kFloor));
            if (d < 60) ++near_floor;
        }
    // The game draws it 16 px above the cell: its feet belong on the frame's last rows.
    EXPECT_GE(lowest, 30);
    EXPECT_LE(near_floor, drawn / 10) << near_floor << " of " << drawn << " pixels look like floor";
}

// The projectiles never turn, so they read the same whichever way they fly.
TEST(ReadableFigures, ProjectilesAreSymmetricAndOutlined) {
    for (const char* name : {"att_magico", "freccia_fuoco", "pietra"}) {
        const QImage p = sheet(name);
        int mismatched = 0;
        int dark_edge = 0;
        int edge = 0;
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 11; ++x) {
                const bool here = (p.pixel(x, y) & 0xFFFFFF) != kRed;
                if (here != ((p.pixel(10 - x, y) & 0xFFFFFF) != kRed)) ++mismatched;
                if (!here) continue;
                const bool rim = x == 0 || y == 0 || x == 10 || y == 10 ||
                                 (p.pixel(x - 1, y) & 0xFFFFFF) == kRed ||
                                 (p.pixel(x + 1, y) & 0xFFFFFF) == kRed ||
                                 (p.pixel(x, y - 1) & 0xFFFFFF) == kRed ||
                                 (p.pixel(x, y + 1) & 0xFFFFFF) == kRed;
                if (!rim) continue;
                ++edge;
                if (luma(p.pixel(x, y)) < 80) ++dark_edge;
            }
        EXPECT_EQ(mismatched, 0) << name << " is lopsided";
        EXPECT_GE(dark_edge, edge * 3 / 4) << name << " needs a dark outline to show on any floor";
    }
}

double meanSaturation(const QImage& img) {
    double s = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) s += hsv(img.pixel(x, y)).s;
    return s / (img.width() * img.height());
}

// The spell row: icons that do nothing look dead, the two teleports of the sky
// differ, and every teleport wears the cyan of the board's teleport picture.
TEST(ReadableSpells, IconsTellWhatTheyDo) {
    for (const int k : {9, 10, 11}) EXPECT_LT(meanSaturation(icon(k)), 0.12) << "magia " << k;
    EXPECT_NE(icon(3), icon(4));
    const QImage board = sheet("GFX_0");
    const double cyan = meanHue(board, board.rect(), kMagenta);
    for (const int k : {2, 3, 4}) {
        const QImage i = icon(k);
        EXPECT_LE(hueDistance(meanHue(i, {4, 4, 24, 24}, 0x1000000), cyan), 20) << "magia " << k;
    }
}

}  // namespace
