// A small battle for drawing tests: a flat floor of 15 x 17 cells above the
// bottom border, nobody on it, wizard 1 current, and a recording platform.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/scene_step.h"
#include "render/board_renderer.h"
#include "support/recording_platform.h"

namespace zv::test {

struct Scene {
    Scene() {
        for (int x = 1; x <= 20; ++x) b.tipo_cella(x, 18) = 98;
        b.indice = 1;
        b.animazione_trappole = 1;
    }

    // Puts a living wizard of a team in roster slot i on cell (x, y).
    mago& place(int i, int x, int y, int team = 1) {
        mago& w = b.maghi[i];
        w.hp = 100;
        w.HPMAX = 100;
        w.vivo = true;
        w.ANIMA = 1;
        w.GIOCATORE = team;
        w.POSX = x;
        w.POSY = y;
        b.occupante(x, y) = i;
        b.nmaghi = std::max<double>(b.nmaghi, i);
        return w;
    }

    // The recorded calls that drew from a sheet.
    std::vector<Call> from_sheet(SheetId id) const {
        std::vector<Call> out;
        for (const Call& c : platform.calls)
            if (c.sheet == id && c.op != "line" && c.op != "box" && c.op != "clear" &&
                c.op != "show")
                out.push_back(c);
        return out;
    }
    std::vector<Call> with_op(const std::string& op) const {
        std::vector<Call> out;
        for (const Call& c : platform.calls)
            if (c.op == op) out.push_back(c);
        return out;
    }
    // Position of the first call drawing from a sheet, or -1.
    int first_from(SheetId id) const {
        for (size_t i = 0; i < platform.calls.size(); ++i)
            if (platform.calls[i].sheet == id && platform.calls[i].op != "line") return int(i);
        return -1;
    }

    // Draws one cell alone and returns its calls.
    std::vector<Call> cell(int x, int y);

    RecordingPlatform platform;
    Battle b{platform};
};

class BoardTest : public ::testing::Test, public Scene {};

// A copy from a sheet 1:1 with the sheet's own key, as the renderer makes them.
inline Call keyed(SheetId sheet, Rect from, int dx, int dy, Surface s = Surface::P) {
    const auto key = key_colour(sheet_info(sheet).key);
    return {"transparent_blt", s, {dx, dy, from.w, from.h}, sheet, from, 0, key ? *key : Rgb{}};
}
inline Call blend(SheetId sheet, int dx, int dy, int alpha) {
    return {"alpha_blend", Surface::P, {dx, dy, 32, 32}, sheet, {0, 0, 32, 32}, alpha, {}};
}
inline Call black_line(int x0, int y0, int x1, int y1) {
    return {"line", Surface::P, {x0, y0, x1, y1}, SheetId::P0, {}, 0, {0, 0, 0}};
}
inline Call opaque(SheetId sheet, Rect dst) {
    return {"bit_blt", Surface::P, dst, sheet, {0, 0, dst.w, dst.h}, 0, {}};
}
inline Call box(Point a, Point b, Rgb c) {
    return {"box", Surface::P, {a.x, a.y, b.x, b.y}, SheetId::P0, {}, 0, c};
}

inline std::vector<Call> Scene::cell(int x, int y) {
    platform.calls.clear();
    Rng alphas = b.rng;
    draw_cell(b, alphas, x, y);
    return platform.calls;
}

inline bool operator==(const Call& a, const Call& b) {
    return a.op == b.op && a.surface == b.surface && a.dst == b.dst && a.sheet == b.sheet &&
           a.from == b.from && a.value == b.value && a.colour == b.colour;
}
inline void PrintTo(const Call& c, std::ostream* os) {
    *os << c.op << " s" << int(c.surface) << " dst(" << c.dst.x << "," << c.dst.y << "," << c.dst.w
        << "," << c.dst.h << ") " << sheet_info(c.sheet).file << " from(" << c.from.x << ","
        << c.from.y << "," << c.from.w << "," << c.from.h << ") v" << c.value << " rgb("
        << int(c.colour.r) << "," << int(c.colour.g) << "," << int(c.colour.b) << ")";
}

}  // namespace zv::test
