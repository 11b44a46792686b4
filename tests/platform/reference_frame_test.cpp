// Whole frames drawn by the raster platform against the same frames drawn pixel
// by pixel, straight from what each operation is defined to do.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <random>

#include "battle/battle.h"
#include "battle/floating_numbers.h"
#include "battle/level_setup.h"
#include "battle/smoke.h"
#include "platform/quiet_platform.h"
#include "render/board_renderer.h"
#include "render/portraits.h"
#include "support/recording_platform.h"

namespace zv {
namespace {

// Packs a colour as 0xRRGGBB with the alpha byte zero, the form that keyed copies compare against
// the low 24 bits of a sheet pixel.
uint32_t rgb(Rgb c) {
    return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

// A reference Platform that draws each operation pixel by pixel from its plain definition. It
// reads sheets from the raster platform it is given, so both draw the same pictures. Surface 0 is
// the 481 by 576 board; every other surface is 32 by 40.
class PlainPlatform : public Unwatched<Platform> {
  public:
    explicit PlainPlatform(const RasterPlatform& sheets_from) : sheets_(sheets_from) {
        surfaces_[0] = Image(481, 576);
        for (int k = 1; k < kSurfaceCount; ++k) surfaces_[k] = Image(32, 40);
    }
    const Image& surface(Surface s) const { return surfaces_[static_cast<int>(s)]; }

    void clear(Surface s) override {
        for (uint32_t& p : target(s).pixels) p = 0xFF000000u;
    }
    // A one-to-one copy of dst's size. Source pixels off the sheet are skipped, and put drops
    // those off the surface.
    void bit_blt(Surface s, Rect dst, SheetId src, Point from) override {
        for (int y = 0; y < dst.h; ++y)
            for (int x = 0; x < dst.w; ++x)
                if (const uint32_t* p = source(src, from.x + x, from.y + y))
                    put(s, dst.x + x, dst.y + y, *p);
    }
    void transparent_blt(Surface s, Rect dst, SheetId src, Rect from, Rgb key) override {
        for (int y = 0; y < dst.h; ++y)
            for (int x = 0; x < dst.w; ++x) {
                // Nearest-pixel scaling by truncating division. Copying a 32-wide source into 64
                // columns, column 15 reads source column 15 * 32 / 64 = 7, so each source pixel
                // fills two columns.
                const uint32_t* p =
                    source(src, from.x + x * from.w / dst.w, from.y + y * from.h / dst.h);
                // The key is compared with the colour bits only, so a sheet pixel's alpha byte
                // never decides it.
                if (p && (*p & 0xFFFFFF) != rgb(key)) put(s, dst.x + x, dst.y + y, *p);
            }
    }
    void alpha_blend(Surface s, Rect dst, SheetId src, Rect from, uint8_t alpha) override {
        const double a = alpha / 255.0;
        // No scaling: the blend covers the smaller of the two sizes in each direction.
        for (int y = 0; y < std::min(dst.h, from.h); ++y)
            for (int x = 0; x < std::min(dst.w, from.w); ++x) {
                const uint32_t* p = source(src, from.x + x, from.y + y);
                uint32_t* q = at(s, dst.x + x, dst.y + y);
                if (!p || !q) continue;
                uint32_t out = 0xFF000000u;
                for (int shift : {0, 8, 16}) {
                    // Each channel is src * a + dst * (1 - a), rounded half up. With source 255,
                    // destination 10 and alpha 40 that is 40 + 8.43, giving 48. The result is
                    // always opaque.
                    const double v = ((*p >> shift) & 0xFF) * a + ((*q >> shift) & 0xFF) * (1 - a);
                    out |= static_cast<uint32_t>(std::floor(v + 0.5)) << shift;
                }
                *q = out;
            }
    }
    void line(Surface s, Point a, Point b, Rgb colour) override {
        // n is the longer of the two spans. The loop stops before i = n, so the end pixel is never
        // drawn, and a line from a point to itself draws nothing.
        const int n = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
        // The edge lines and gauge are straight, so a line is a run of n pixels from a.
        for (int i = 0; i < n; ++i)
            put(s, a.x + i * (b.x - a.x) / n, a.y + i * (b.y - a.y) / n, rgb(colour));
    }
    // Corners are put in order first, so either pair of opposite corners gives the same box. Edges
    // take the colour, and the inside is filled with 0, which put turns into opaque black.
    void box(Surface s, Point a, Point b, Rgb colour) override {
        const int l = std::min(a.x, b.x), r = std::max(a.x, b.x);
        const int t = std::min(a.y, b.y), u = std::max(a.y, b.y);
        for (int y = t; y <= u; ++y)
            for (int x = l; x <= r; ++x)
                put(s, x, y, (x == l || x == r || y == t || y == u) ? rgb(colour) : 0);
    }

  private:
    Image& target(Surface s) { return surfaces_[static_cast<int>(s)]; }
    // Returns null for a point off the sheet, which is how every copy here clips its source.
    const uint32_t* source(SheetId id, int x, int y) const {
        const Image& img = sheets_.sheet(id);
        if (x < 0 || y < 0 || x >= img.width || y >= img.height) return nullptr;
        return &img.row(y)[x];
    }
    uint32_t* at(Surface s, int x, int y) {
        Image& img = target(s);
        if (x < 0 || y < 0 || x >= img.width || y >= img.height) return nullptr;
        return &img.row(y)[x];
    }
    void put(Surface s, int x, int y, uint32_t p) {
        if (uint32_t* q = at(s, x, y)) *q = p | 0xFF000000u;
    }

    // Held by reference: the raster platform must outlive this one, and sheets it changes later
    // are seen here too.
    const RasterPlatform& sheets_;
    std::array<Image, kSurfaceCount> surfaces_;
};

// Made-up pictures: a third of every picture sheet's pixels are its key.
void give_sheets_pictures(RasterPlatform& p) {
    // A fixed seed and a linear congruential step give the same made-up sheets on every run.
    uint32_t seed = 99;
    for (int i = 0; i < kSheetCount; ++i) {
        const auto id = static_cast<SheetId>(i);
        const SheetInfo& info = sheet_info(id);
        const auto key = key_colour(info.key);
        Image img(info.width, info.height);
        for (uint32_t& px : img.pixels) {
            seed = seed * 1664525u + 1013904223u;
            // On a keyed sheet, a pixel whose top three seed bits are below 3 becomes the key,
            // three chances in eight. Any other pixel takes opaque colour from the seed's upper 24
            // bits.
            px = (key && (seed >> 29) < 3) ? argb(key->r, key->g, key->b) : 0xFF000000u | seed >> 8;
        }
        p.set_sheet(id, img);
    }
}

// Builds one fixed battle state from level_setup with 777 and a list of field settings, then runs
// five timer ticks. Called on both battles, it leaves them in the same state.
void set_the_scene(Battle& b) {
    level_setup(b, 777);
    b.animazione_trappole = 3;
    b.klj = 3;
    b.indice = 2;
    mago& w = b.maghi[2];
    w.SELEZIONATO = w.MOD_PASSI = w.attacco_magico = true;
    aggiorna_icona(b);
    b.maghi[3].teletrasporto = true;
    b.maghi[4].pelle_pietra = b.maghi[4].Colpito_magia = true;
    b.maghi[5].HPMAX = 120;
    b.maghi[5].hp = 7;
    b.maghi[5].colpito = true;
    b.maghi[6].hp = 0;
    b.danno = 47;
    mostradanno(b);
    b.GFX = 2;
    b.proiettili.attivo = true;
    b.proiettili.x = 7.37;
    b.proiettili.y = 9.5;
    b.luce_cella(4, 4) = 60;
    for (int x = 1; x <= 15; x += 4) b.fumo_cella(x, 6) = 1;
    for (int n = 0; n < 5; ++n) Timer1_Timer(b);
}

// The solid tiles as the game has them: one colour each.
void give_solid_tiles_one_colour(RasterPlatform& p) {
    // Replaces these eleven sheets with single-colour images sized from sheet_info, so the frames
    // are also drawn from one-colour sheets.
    const std::array<std::pair<SheetId, uint32_t>, 11> tiles{{
        {SheetId::P0, argb(0, 0, 0)},
        {SheetId::luce, argb(255, 255, 255)},
        {SheetId::passo, argb(0, 0, 255)},
        {SheetId::pugno, argb(255, 128, 0)},
        {SheetId::fumo_0, argb(255, 255, 255)},
        {SheetId::fumo_1, argb(255, 255, 0)},
        {SheetId::fumo_2, argb(255, 128, 0)},
        {SheetId::fumo_3, argb(255, 0, 0)},
        {SheetId::fumo_4, argb(0, 255, 0)},
        {SheetId::fumo_5, argb(128, 128, 255)},
        {SheetId::fumo_6, argb(64, 64, 64)},
    }};
    for (const auto& [id, colour] : tiles)
        p.set_sheet(id, Image(sheet_info(id).width, sheet_info(id).height, colour));
}

// The parameter says whether the solid tiles get a single colour on top of the made-up pictures.
class ReferenceFrame : public ::testing::TestWithParam<bool> {};

TEST_P(ReferenceFrame, RasterFramesMatchAPlainDrawing) {
    test::RecordingPlatform fast;
    give_sheets_pictures(fast);
    if (GetParam()) give_solid_tiles_one_colour(fast);
    PlainPlatform plain(fast);
    // Each battle draws on its own platform; plain reads its sheets from fast.
    Battle a(fast), b(plain);
    set_the_scene(a);
    set_the_scene(b);
    // Three frames in a row, each drawn over the surfaces the previous one left, with every
    // surface compared after each frame.
    for (int frame = 0; frame < 3; ++frame) {
        disegna_scena(a);
        disegna_scena(b);
        for (int k = 0; k < kSurfaceCount; ++k) {
            const auto s = static_cast<Surface>(k);
            const Image& got = fast.surface(s);
            const Image& want = plain.surface(s);
            long differ = 0;
            for (size_t i = 0; i < want.pixels.size(); ++i)
                differ += got.pixels[i] != want.pixels[i];
            EXPECT_EQ(differ, 0) << "surface " << k << " frame " << frame;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MadeUpTiles, ReferenceFrame, ::testing::Values(false));
INSTANTIATE_TEST_SUITE_P(SolidTiles, ReferenceFrame, ::testing::Values(true));

// Drawings of every kind at random places after clears, some hanging off the
// surface, some covering whole 32-pixel columns, some not: however the raster
// platform puts off its clears, it must leave what clearing at once leaves.
TEST(ReferenceDrawing, RandomDrawingsAfterClearsMatchAPlainDrawing) {
    test::RecordingPlatform fast;
    give_sheets_pictures(fast);
    give_solid_tiles_one_colour(fast);
    PlainPlatform plain(fast);
    std::mt19937 rng(2026);
    auto any = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const std::array sheets{SheetId::sf,    SheetId::P0,      SheetId::sfondo, SheetId::luce,
                            SheetId::passo, SheetId::addobbo, SheetId::trap,   SheetId::evocazione};
    for (int round = 0; round < 300; ++round) {
        // Three rounds in four draw on the board surface P; the rest draw on one of the other
        // surfaces, chosen at random.
        const auto s =
            any(0, 3) != 0 ? Surface::P : static_cast<Surface>(any(1, kSurfaceCount - 1));
        const Image& img = fast.surface(s);
        for (Platform* p : std::array<Platform*, 2>{&fast, &plain}) p->clear(s);
        // Both platforms start their operations from a copy of the same generator state, so they
        // make the same twelve calls with the same arguments.
        std::mt19937 ops_rng = rng;
        for (Platform* p : std::array<Platform*, 2>{&fast, &plain}) {
            std::mt19937 r = ops_rng;
            auto pick = [&r](int lo, int hi) {
                return std::uniform_int_distribution<int>(lo, hi)(r);
            };
            for (int op = 0; op < 12; ++op) {
                const SheetId sheet = sheets[static_cast<size_t>(pick(0, sheets.size() - 1))];
                // Half the copies are exactly 32 wide, and half the left edges are multiples of 32
                // from -32 to 512. Whole 32-pixel columns are therefore covered as often as ragged
                // ones.
                const int w = pick(0, 1) ? 32 : pick(1, 80);
                const int h = pick(1, 70);
                const int x =
                    pick(0, 1) ? 32 * pick(-1, img.width / 32 + 1) : pick(-40, img.width + 8);
                const int y = pick(-70, img.height + 8);
                const Rect at{x, y, w, h};
                const Rect from{pick(-8, 40), pick(-8, 40), w, h};
                const Rgb colour{static_cast<uint8_t>(pick(0, 255)), 0, 200};
                // Eight outcomes: a clear, two chances of an opaque copy, a keyed copy at the
                // drawn size, a keyed copy scaled to a size of its own, a blend, a line, or a box.
                switch (pick(0, 7)) {
                    case 0:
                        p->clear(s);
                        break;
                    case 1:
                    case 2:
                        p->bit_blt(s, at, sheet, {from.x, from.y});
                        break;
                    case 3:
                        p->transparent_blt(s, at, sheet, from, kKeyRed);
                        break;
                    case 4:
                        p->transparent_blt(s, {x, y, pick(1, 64), pick(1, 64)}, sheet, from,
                                           kKeyRed);
                        break;
                    case 5:
                        p->alpha_blend(s, at, sheet, from, static_cast<uint8_t>(pick(0, 255)));
                        break;
                    case 6:
                        if (pick(0, 1))
                            p->line(s, {x, y}, {x + pick(-90, 90), y}, colour);
                        else
                            p->line(s, {x, y}, {x, y + pick(-90, 90)}, colour);
                        break;
                    default:
                        p->box(s, {x, y}, {x + w, y + h}, colour);
                        break;
                }
            }
            // Both copies make the same picks and end in the same state, so taking the last one
            // moves the main generator past this round's operations.
            rng = r;
        }
        const Image& want = plain.surface(s);
        ASSERT_EQ(fast.surface(s).pixels, want.pixels) << "round " << round;
    }
}

}  // namespace
}  // namespace zv
