// The frames that the game and the scenario runner paint only when needed are,
// after every step of a random battle, byte for byte the frames of a battle
// that paints every tick in full.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "battle/battle.h"
#include "battle/floating_numbers.h"
#include "dump/state_dump.h"
#include "platform/quiet_platform.h"
#include "platform/raster/raster_platform.h"
#include "screens/elements.h"
#include "screens/program.h"

namespace zv {
namespace {

// Made-up pictures: a third of every picture sheet's pixels are its key; the
// solid tiles are one colour each, as in the game.
void give_sheets_pictures(RasterPlatform& p) {
    uint32_t seed = 4242;
    for (int i = 0; i < kSheetCount; ++i) {
        const auto id = static_cast<SheetId>(i);
        const SheetInfo& info = sheet_info(id);
        const auto key = key_colour(info.key);
        Image img(info.width, info.height);
        const bool solid = info.width == 32 && info.height == 32 && !key && id != SheetId::sfondo;
        for (uint32_t& px : img.pixels) {
            if (!solid) seed = seed * 1664525u + 1013904223u;
            px = (key && (seed >> 29) < 3) ? argb(key->r, key->g, key->b) : kOpaque | seed >> 8;
        }
        p.set_sheet(id, img);
    }
}

// Counts the board frames it is asked to show.
class CountingPlatform : public Unwatched<RasterPlatform> {
  public:
    void show(Surface s) override { boards += s == Surface::P; }
    int boards = 0;
};

// One battle, painted its own way.
struct Battleground {
    explicit Battleground(Painting painting) {
        give_sheets_pictures(platform);
        program.frames.set_painting(painting);
        program.start(31337);
    }
    CountingPlatform platform;
    Program program{platform};
};

const std::array<const char*, 9> kButtons{"Command1", "Picture2", "Picture4",
                                          "Picture5", "Picture6", "Picture7",
                                          "Picture8", "Picture9", "Picture10"};

// A random change of one thing the board may show, beyond what play reaches
// quickly: each case on its own, so that a thing the painting reads and the
// skipping overlooks shows as a difference.
void stir(Battle& b, std::mt19937& pick) {
    auto roll = [&pick](int n) { return static_cast<int>(pick() % static_cast<unsigned>(n)); };
    const int x = 1 + roll(15), y = 1 + roll(18);
    mago& w = b.maghi[1 + roll(9)];
    switch (roll(24)) {
        case 0:
            b.trappole(x, y) = roll(4);
            break;
        case 1:
            b.fumo_cella(x, y) = roll(3) == 0 ? 1 : 0;
            break;
        case 2:
            b.pavimento(x, y) = roll(5);
            break;
        case 3:
            b.luce_cella(x, y) = roll(60);
            break;
        case 4:
            b.addobbi(x, y) = roll(10);
            break;
        case 5:
            b.tipo_cella(x, y) = std::array{0, 98, 99}[roll(3)];
            break;
        case 6:
            b.fossi(x, y) = roll(2);
            break;
        case 7:
            b.occupante(x, y) = roll(11);
            break;
        case 8:
            w.colpito = true;
            b.danno = roll(30);
            mostradanno(b);
            break;
        case 9:
            w.magito = true;
            b.manausato = roll(25);
            mostramana(b);
            break;
        case 10:
            w.Colpito_magia = !w.Colpito_magia;
            break;
        case 11:
            w.teletrasporto = !w.teletrasporto;
            break;
        case 12:
            w.ANIMA = 1 + roll(5);
            break;
        case 13:
            w.pelle_pietra = !w.pelle_pietra;
            break;
        case 14:
            w.hp = roll(4) == 0 ? 0 : 10 + roll(100);
            break;
        case 15:
            w.turno_fatto = !w.turno_fatto;
            break;
        case 16:
            w.SELEZIONATO = !w.SELEZIONATO;
            break;
        case 17:
            w.bastonefuoco = !w.bastonefuoco;
            break;
        case 18:
            w.MV = roll(9) / 2.0;
            break;
        case 19:
            b.klj = roll(2) == 0 ? 0 : 3;
            break;
        case 20:
            b.animazione_trappole = 1 + roll(4);
            break;
        case 21:
            b.GFX = roll(4);
            b.proiettili.attivo = roll(3) != 0;
            b.proiettili.x = 1 + roll(150) / 10.0;
            b.proiettili.y = 1 + roll(180) / 10.0;
            break;
        case 22:
            b.indice = 1 + roll(9);
            break;
        default:
            w.MOD_PASSI = roll(2) == 0;
            w.attacco_fisico = roll(2) == 0;
            w.attacco_magico = roll(2) == 0;
            break;
    }
}

class FrameSkipping : public ::testing::TestWithParam<unsigned> {};

TEST_P(FrameSkipping, PaintsTheSameFramesAsAFullRedrawEveryTick) {
    Battleground full(Painting::EveryTick), changed(Painting::WhenChanged),
        asked(Painting::OnRequest);
    std::array<Battleground*, 3> runs{&full, &changed, &asked};
    std::mt19937 pick(GetParam());
    auto roll = [&pick](int n) { return static_cast<int>(pick() % static_cast<unsigned>(n)); };
    int64_t now = 0;
    int advances = 0;
    for (int step = 0; step < 1500; ++step) {
        const int what = roll(100);
        if (what < 60) {
            // Mostly one tick at a time; now and then the game falls behind.
            now += roll(8) == 0 ? 1 + roll(120) : 10;
            for (Battleground* r : runs) r->program.advance_to(now);
        } else if (what < 75) {
            const double x = roll(481 * 2) / 2.0, y = roll(576 * 2) / 2.0;
            for (Battleground* r : runs) r->program.p_mousedown(x, y);
        } else if (what < 80) {
            const double x = roll(481), y = roll(576);
            for (Battleground* r : runs) r->program.p_mousemove(x, y);
        } else if (what < 92) {
            const bool spell = roll(3) == 0;
            const Element* e = spell ? find_element(Window::Livello, "magia", roll(12))
                                     : find_element(Window::Livello, kButtons[roll(9)], -1);
            ASSERT_NE(e, nullptr);
            for (Battleground* r : runs) r->program.click(*e);
        } else {
            const auto seed = static_cast<unsigned>(pick());
            for (Battleground* r : runs) {
                std::mt19937 same(seed);
                stir(r->program.battle, same);
            }
        }
        asked.program.frames.paint_waiting();
        for (int k = 0; k < kSurfaceCount; ++k) {
            const auto s = static_cast<Surface>(k);
            const auto& want = full.platform.surface(s).pixels;
            ASSERT_TRUE(changed.platform.surface(s).pixels == want)
                << "surface " << k << " step " << step;
            ASSERT_TRUE(asked.platform.surface(s).pixels == want)
                << "surface " << k << " step " << step;
        }
        advances += what < 60;
    }
    // Painting or not, the battles went the same way, random draws and all.
    const std::string state = dump_state(full.program).dump();
    EXPECT_EQ(dump_state(changed.program).dump(), state);
    EXPECT_EQ(dump_state(asked.program).dump(), state);
    EXPECT_GT(advances, 800);
    // The other two painted fewer frames than the battle drew.
    EXPECT_LT(changed.platform.boards, full.platform.boards);
    EXPECT_LE(asked.platform.boards, changed.platform.boards);
}

INSTANTIATE_TEST_SUITE_P(RandomBattles, FrameSkipping, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace zv
