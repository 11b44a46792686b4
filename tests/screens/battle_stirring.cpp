#include "screens/battle_stirring.h"

#include <array>

#include "battle/floating_numbers.h"
#include "screens/elements.h"

namespace zv {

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

namespace {

const std::array<const char*, 9> kButtons{"Command1", "Picture2", "Picture4",
                                          "Picture5", "Picture6", "Picture7",
                                          "Picture8", "Picture9", "Picture10"};

}  // namespace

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

void random_input(std::span<Program* const> programs, std::mt19937& pick) {
    auto roll = [&pick](int n) { return static_cast<int>(pick() % static_cast<unsigned>(n)); };
    const int what = roll(40);
    if (what < 15) {
        const double x = roll(481 * 2) / 2.0, y = roll(576 * 2) / 2.0;
        for (Program* p : programs) p->p_mousedown(x, y);
    } else if (what < 20) {
        const double x = roll(481), y = roll(576);
        for (Program* p : programs) p->p_mousemove(x, y);
    } else if (what < 32) {
        const bool spell = roll(3) == 0;
        const Element* e = spell ? find_element(Window::Livello, "magia", roll(12))
                                 : find_element(Window::Livello, kButtons[roll(9)], -1);
        for (Program* p : programs) p->click(*e);
    } else {
        const auto seed = static_cast<unsigned>(pick());
        for (Program* p : programs) {
            std::mt19937 same(seed);
            stir(p->battle, same);
        }
    }
}

}  // namespace zv
