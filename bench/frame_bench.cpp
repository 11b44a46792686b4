// The cost of one frame of the battle board, drawn where it changed or drawn
// whole, against the cost of merely copying as many bytes as a whole frame
// writes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "battle/battle.h"
#include "battle/floating_numbers.h"
#include "battle/level_setup.h"
#include "battle/smoke.h"
#include "platform/quiet_platform.h"
#include "platform/raster/raster_platform.h"
#include "render/board_renderer.h"
#include "render/portraits.h"
#include "screens/main_tick.h"
#include "sheet_pictures.h"

namespace zv {
namespace {

// Draws in memory and does nothing else.
using DrawingPlatform = Unwatched<RasterPlatform>;

// Counts the destination pixels that every drawing call covers on its surface.
class CountingPlatform : public DrawingPlatform {
  public:
    long long pixels = 0;

    void clear(Surface s) override {
        pixels += static_cast<long long>(surface(s).width) * surface(s).height;
        DrawingPlatform::clear(s);
    }
    void bit_blt(Surface s, Rect dst, SheetId src, Point from) override {
        add(s, dst);
        DrawingPlatform::bit_blt(s, dst, src, from);
    }
    void transparent_blt(Surface s, Rect dst, SheetId src, Rect from, Rgb key) override {
        add(s, dst);
        DrawingPlatform::transparent_blt(s, dst, src, from, key);
    }
    void alpha_blend(Surface s, Rect dst, SheetId src, Rect from, uint8_t alpha) override {
        if (alpha != 0) add(s, dst);
        DrawingPlatform::alpha_blend(s, dst, src, from, alpha);
    }
    void line(Surface s, Point a, Point b, Rgb colour) override {
        pixels += std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
        DrawingPlatform::line(s, a, b, colour);
    }
    void box(Surface s, Point a, Point b, Rgb colour) override {
        add(s, {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x) + 1,
                std::abs(b.y - a.y) + 1});
        DrawingPlatform::box(s, a, b, colour);
    }

  private:
    void add(Surface s, Rect r) {
        const Image& img = surface(s);
        const int w = std::min(r.x + r.w, img.width) - std::max(r.x, 0);
        const int h = std::min(r.y + r.h, img.height) - std::max(r.y, 0);
        if (w > 0 && h > 0) pixels += static_cast<long long>(w) * h;
    }
};

// A seeded battle in mid play: wizard 3 selected with its walk armed, a damage
// number rising over wizard 5 and a magic bolt on its way.
void set_the_scene(Battle& b) {
    level_setup(b, 20260514);
    b.animazione_trappole = 2;
    b.klj = 3;
    b.indice = 3;
    mago& w = b.maghi[3];
    w.SELEZIONATO = true;
    w.MOD_PASSI = true;
    w.ANIMA = 2;
    aggiorna_icona(b);
    b.maghi[5].colpito = true;
    b.danno = 27;
    mostradanno(b);
    b.dannoy = -7;
    b.GFX = 1;
    b.proiettili.attivo = true;
    b.proiettili.x = (w.POSX + b.maghi[5].POSX) / 2;
    b.proiettili.y = (w.POSY + b.maghi[5].POSY) / 2 + 0.3;
}

// Everything a frame can draw at once: smoke from every cell, red and blue
// numbers over every wizard, the three highlights of the current wizard, and
// the bolt.
void set_the_worst_scene(Battle& b) {
    set_the_scene(b);
    for (int y = 1; y <= 18; ++y)
        for (int x = 1; x <= 15; ++x) b.fumo_cella(x, y) = 1;
    Timer1_Timer(b);
    mago& w = b.current();
    w.attacco_fisico = true;
    w.attacco_magico = true;
    for (int i = 1; i <= 8; ++i) b.maghi[i].colpito = b.maghi[i].magito = true;
    b.manausato = 20;
    mostramana(b);
}

long long frame_pixels(void (*scene)(Battle&)) {
    CountingPlatform p;
    give_sheets_pictures(p);
    Battle b(p);
    scene(b);
    p.pixels = 0;
    disegna_scena(b);
    return p.pixels;
}

void draw_frames(benchmark::State& state, void (*scene)(Battle&),
                 BoardRedraw redraw = BoardRedraw::changed_parts) {
    DrawingPlatform p(redraw);
    give_sheets_pictures(p);
    Battle b(p);
    scene(b);
    for (auto _ : state) {
        disegna_scena(b);
        benchmark::DoNotOptimize(p.surface(Surface::P).pixels.data());
        benchmark::ClobberMemory();
    }
    state.counters["dst_pixels"] = static_cast<double>(frame_pixels(scene));
}

void BM_frame(benchmark::State& state) {
    draw_frames(state, set_the_scene);
}
BENCHMARK(BM_frame);

// The same frames with the board drawn whole every time, not only where its
// drawings differ from the frame before.
void BM_frame_whole_redraw(benchmark::State& state) {
    draw_frames(state, set_the_scene, BoardRedraw::whole);
}
BENCHMARK(BM_frame_whole_redraw);

void BM_frame_worst(benchmark::State& state) {
    draw_frames(state, set_the_worst_scene);
}
BENCHMARK(BM_frame_worst);

// A main tick in which nothing visible changes: the scene stands still
// between two blinks, every staff at rest.
void BM_frame_unchanged(benchmark::State& state) {
    DrawingPlatform p;
    give_sheets_pictures(p);
    Battle b(p);
    set_the_scene(b);
    b.blittarosso = false;
    b.proiettili.attivo = false;
    b.maghi[3].ANIMA = 1;
    Frames frames(Painting::WhenChanged);
    Tastiera_Timer(b, frames, true);
    for (auto _ : state) {
        Tastiera_Timer(b, frames, true);
        benchmark::DoNotOptimize(p.surface(Surface::P).pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_frame_unchanged);

void BM_memcpy_floor(benchmark::State& state) {
    const size_t bytes = static_cast<size_t>(frame_pixels(set_the_scene)) * sizeof(uint32_t);
    std::vector<char> from(bytes, 1), to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_memcpy_floor);

}  // namespace
}  // namespace zv

BENCHMARK_MAIN();
