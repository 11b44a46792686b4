// Every sheet the game copies from: its size, its frame grid, its colour key,
// and frames that the game draws holding a picture.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "asset_files.h"

namespace {

// Loads without converting the format, so the alpha check below sees the file's own pixel format.
QImage load(const std::string& relative) {
    return QImage(QString::fromStdString(kAssets + "/" + relative));
}

// A drawn pixel this close to the key on every channel could pass for it.
constexpr int kKeyMargin = 16;

// Masks off the alpha byte and compares the rest exactly.
bool isKey(const QImage& img, int x, int y, QRgb key) {
    return (img.pixel(x, y) & 0xFFFFFF) == key;
}

// True when all three channels are within 15 of the key; for key FF0000 the colour F00808 is near,
// with differences 15, 8 and 8. The exact key also counts as near, so callers skip it first.
bool nearKey(QRgb c, QRgb key) {
    return std::abs(qRed(c) - qRed(key)) < kKeyMargin &&
           std::abs(qGreen(c) - qGreen(key)) < kKeyMargin &&
           std::abs(qBlue(c) - qBlue(key)) < kKeyMargin;
}

// One image and how the game cuts it: width and height are the whole file, frame_w and frame_h one
// cell of the grid; a key of nullopt marks an opaque picture, whose test ends after the size and
// alpha checks.
struct Sheet {
    std::string file;
    int width;
    int height;
    int frame_w;
    int frame_h;
    std::optional<QRgb> key;
    // Frames the game draws, as (column, row) of the frame grid; each must
    // hold a picture. Empty for opaque pictures.
    std::vector<std::pair<int, int>> drawn;
};

void PrintTo(const Sheet& s, std::ostream* os) {
    *os << s.file;
}

// Frames from column from to column to, both inclusive, in one row; columns(0, 0) gives the single
// frame (0, 0).
std::vector<std::pair<int, int>> columns(int from, int to, int row = 0) {
    std::vector<std::pair<int, int>> out;
    for (int c = from; c <= to; ++c) out.push_back({c, row});
    return out;
}

// Every frame of an inclusive block of columns and rows, row by row; grid(1, 3, 0, 3) gives 12
// frames, starting (1, 0), (2, 0), (3, 0), (1, 1).
std::vector<std::pair<int, int>> grid(int c0, int c1, int r0, int r1) {
    std::vector<std::pair<int, int>> out;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) out.push_back({c, r});
    return out;
}

// The listed sizes are exact: the robe sheet is 164 wide for five 32 px columns plus four key
// columns, and the hat sheet 257 tall for sixteen 16 px bands plus one key row, both checked
// further down.
std::vector<Sheet> sheets() {
    std::vector<Sheet> s = {
        {"sprites/sf.png", 32, 64, 32, 63, std::nullopt, {}},
        {"sprites/sfondo.png", 32, 32, 32, 32, std::nullopt, {}},
        {"sprites/trap.png", 128, 128, 32, 32, kRed, grid(1, 3, 0, 3)},
        {"sprites/addobbo.png", 320, 32, 32, 32, kRed, columns(1, 9)},
        {"sprites/evocazione.png", 32, 32, 32, 32, kMagenta, columns(0, 0)},
        {"sprites/abiti_0.png", 164, 224, 32, 32, kMagenta, grid(0, 4, 0, 6)},
        {"sprites/cappelli.png", 96, 257, 16, 16, kRed, grid(0, 5, 0, 15)},
        {"sprites/mano.png", 320, 32, 32, 32, kRed, columns(0, 9)},
        {"sprites/Colpito_magia.png", 34, 32, 32, 32, kMagenta, columns(0, 0)},
        {"sprites/t_fatto.png", 32, 32, 32, 32, kMagenta, columns(0, 0)},
        {"sprites/t_dafare.png", 32, 32, 32, 32, kMagenta, columns(0, 0)},
        {"sprites/castando.png", 32, 32, 32, 32, std::nullopt, {}},
        {"sprites/att_magico.png", 11, 11, 11, 11, kRed, columns(0, 0)},
        {"sprites/freccia_fuoco.png", 11, 11, 11, 11, kRed, columns(0, 0)},
        {"sprites/pietra.png", 11, 11, 11, 11, kRed, columns(0, 0)},
        {"sprites/numeri_rossi.png", 160, 20, 16, 20, kMagenta, columns(0, 9)},
        {"sprites/numeriblu.png", 160, 20, 16, 20, kMagenta, columns(0, 9)},
        {"screens/sfondo_livello.png", 750, 592, 750, 592, std::nullopt, {}},
        {"screens/Picture37.png", 25, 24, 25, 24, std::nullopt, {}},
        {"screens/logo.png", 200, 100, 200, 100, std::nullopt, {}},
        {"screens/inventario_cappello.png", 64, 64, 64, 64, std::nullopt, {}},
        {"screens/inventario_vestito.png", 64, 64, 64, 64, std::nullopt, {}},
        {"screens/inventario_staffa.png", 64, 64, 64, 64, std::nullopt, {}},
        {"screens/app_icon.png", 64, 64, 64, 64, std::nullopt, {}},
    };
    // The numbered families follow the fixed list; each loop's bounds set how many files of that
    // family must exist and load.
    for (int k = 0; k <= 3; ++k)
        s.push_back(
            {"sprites/CPG_" + std::to_string(k) + ".png", 32, 32, 32, 32, kWhite, columns(0, 0)});
    for (int k = 0; k <= 6; ++k)
        s.push_back(
            {"sprites/CPGS_" + std::to_string(k) + ".png", 32, 32, 32, 32, kWhite, columns(0, 0)});
    for (int k = 0; k <= 7; ++k)
        s.push_back({"sprites/aniOmino_" + std::to_string(k) + ".png", 32, 32, 32, 32, kRed,
                     columns(0, 0)});
    for (int k = 0; k <= 3; ++k)
        s.push_back(
            {"sprites/GFX_" + std::to_string(k) + ".png", 32, 32, 32, 32, kMagenta, columns(0, 0)});
    for (const char* name : {"Picture2", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8",
                             "Picture9", "Picture10", "Picture19", "Picture21", "Picture38"})
        s.push_back({std::string("screens/") + name + ".png", 32, 32, 32, 32, std::nullopt, {}});
    for (int k = 0; k <= 11; ++k)
        s.push_back(
            {"screens/magia_" + std::to_string(k) + ".png", 32, 32, 32, 32, std::nullopt, {}});
    return s;
}

class SheetTest : public testing::TestWithParam<Sheet> {};

TEST_P(SheetTest, SizeKeyAndFrames) {
    const Sheet& s = GetParam();
    const QImage img = load(s.file);
    ASSERT_FALSE(img.isNull()) << s.file;
    EXPECT_EQ(img.width(), s.width);
    EXPECT_EQ(img.height(), s.height);
    EXPECT_FALSE(img.hasAlphaChannel()) << "an alpha channel would not keep the key exact";
    if (!s.key) return;

    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y) & 0xFFFFFF;
            if (c != *s.key) {
                // ASSERT stops at the first near-key pixel, so a sheet reports only one such pixel
                // per run.
                ASSERT_FALSE(nearKey(c, *s.key))
                    << s.file << " pixel (" << x << ", " << y << ") is almost the key";
            }
        }
    // A frame counts as drawn when any of its pixels differs from the key; trap frame (3, 2), for
    // instance, spans x 96 to 127 and y 64 to 95.
    for (const auto& [col, row] : s.drawn) {
        bool something = false;
        for (int y = row * s.frame_h; y < (row + 1) * s.frame_h; ++y)
            for (int x = col * s.frame_w; x < (col + 1) * s.frame_w; ++x)
                something = something || !isKey(img, x, y, *s.key);
        EXPECT_TRUE(something) << s.file << " frame (" << col << ", " << row << ") is empty";
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetTest, testing::ValuesIn(sheets()),
                         [](const testing::TestParamInfo<Sheet>& param) {
                             // gtest names allow only letters, digits and underscores, so
                             // sprites/trap.png becomes sprites_trap_png; two files that differ
                             // only in punctuation would clash.
                             std::string name = param.param.file;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// Solid tiles: the game blends or copies a corner, so every pixel is the colour.
TEST(SolidTiles, AreOnePlainColour) {
    // Each tile's expected colour, compared with the alpha byte masked off.
    const std::pair<std::string, QRgb> kTiles[] = {
        {"P0", 0x000000},     {"luce", 0xFFFFFF},   {"passo", 0x0000FF},  {"pugno", 0xFF8000},
        {"fumo_0", 0xFFFFFF}, {"fumo_1", 0xFFFF00}, {"fumo_2", 0xFF8000}, {"fumo_3", 0xFF0000},
        {"fumo_4", 0x00FF00}, {"fumo_5", 0x8080FF}, {"fumo_6", 0x404040},
    };
    for (const auto& [name, colour] : kTiles) {
        const QImage img = load("sprites/" + name + ".png");
        ASSERT_FALSE(img.isNull()) << name;
        // Both sides must be at least 2 pixels, and every pixel, not just a corner, must match the
        // colour.
        EXPECT_GE(img.width(), 2) << name;
        EXPECT_GE(img.height(), 2) << name;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                ASSERT_EQ(img.pixel(x, y) & 0xFFFFFF, colour) << name << " at " << x << "," << y;
    }
}

// Each hat copy is 17 rows: the board's from row 16c + 1, the portraits' from
// row 16c. Neither may pick up a pixel of another colour band.
TEST(Hats, CopiesStayInsideTheirBand) {
    const QImage img = load("sprites/cappelli.png");
    ASSERT_FALSE(img.isNull());
    for (int band = 0; band < 16; ++band)
        for (const int start : {16 * band, 16 * band + 1})
            for (int y = start; y < std::min(start + 17, img.height()); ++y) {
                if (y >= 16 * band && y < 16 * band + 16) continue;
                for (int x = 0; x < img.width(); ++x)
                    ASSERT_TRUE(isKey(img, x, y, kRed))
                        << "band " << band << " copied from row " << start << " reaches row " << y;
            }
    // Row 256, below the last band, is checked again with EXPECT so that every offending column is
    // reported, not just the first.
    for (int x = 0; x < img.width(); ++x) EXPECT_TRUE(isKey(img, x, 256, kRed));
}

// The robe sheet's last four columns hold no frame.
TEST(Robes, SpareColumnsAreKey) {
    const QImage img = load("sprites/abiti_0.png");
    ASSERT_FALSE(img.isNull());
    // Columns 160 to 163 lie past the five 32 px frames of the 164 px sheet.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 160; x < 164; ++x) ASSERT_TRUE(isKey(img, x, y, kMagenta)) << x << "," << y;
}

// The selected ring blinks between two pictures, and both stand out from the
// ring of an unselected wizard of the same team.
TEST(Markers, SelectedRingBlinksAndDiffersFromPlainRing) {
    // Team k blinks between CPGS_k and CPGS_k+3, so teams 1 and 2 use pictures 4 and 5.
    for (const int team : {1, 2}) {
        const QImage plain = load("sprites/CPG_" + std::to_string(team) + ".png");
        const QImage on = load("sprites/CPGS_" + std::to_string(team) + ".png");
        const QImage off = load("sprites/CPGS_" + std::to_string(team + 3) + ".png");
        ASSERT_FALSE(plain.isNull() || on.isNull() || off.isNull());
        // QImage comparison goes by content, so these fail only when both pictures hold identical
        // pixels.
        EXPECT_NE(on, off) << "team " << team << " selection would not blink";
        EXPECT_NE(on, plain) << "team " << team;
        EXPECT_NE(off, plain) << "team " << team;
    }
}

// The ground ring tells the teams apart: team 1 blue, team 2 red.
TEST(Markers, TeamRingsWearTheTeamColour) {
    for (const int team : {1, 2})
        for (const std::string name : {"CPG_", "CPGS_"}) {
            const QImage img = load("sprites/" + name + std::to_string(team) + ".png");
            ASSERT_FALSE(img.isNull());
            long red = 0;
            long blue = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (!isKey(img, x, y, kWhite)) {
                        red += qRed(img.pixel(x, y));
                        blue += qBlue(img.pixel(x, y));
                    }
            // Both comparisons are strict, so equal sums fail for either team.
            if (team == 1)
                EXPECT_GT(blue, red) << name << team;
            else
                EXPECT_GT(red, blue) << name << team;
        }
}

}  // namespace
