/*
 * Keeps its own copy of every battle value the scene painting reads (the board grids, a set of
 * battle variables and a look of each roster record) and repaints only when the live battle no
 * longer matches that copy. `paint` asks `differs`, calls `paint_scene`, and then overwrites the
 * stored copy, or creates it on the first paint. While `last_` is empty, `differs` is true, so the
 * first call always paints. Whenever `smoke_emitters_drawn` reports any emitter, every call paints
 * regardless of the copy.
 */
#include "render/scene_painter.h"

#include <array>

#include "battle/battle.h"
#include "battle/scene_step.h"
#include "render/board_renderer.h"
#include "render/draw.h"

namespace zv {
namespace {

// What the painting reads of one roster record, with the staff bob as the
// whole pixel it is drawn at.
struct WizardLook {
    Whole16 hp, HPMAX, GIOCATORE;
    double POSX = 0, POSY = 0, ANIMA = 0, tunica = 0, testa = 0, testa_colore = 0, arma = 0, MV = 0;
    // Holding the staff as its drawn top pixel means a bob that moves it by less than a whole
    // pixel leaves the look equal, so no repaint happens.
    int staff = 0;
    bool vivo = false, teletrasporto = false, pelle_pietra = false, bastonefuoco = false,
         colpito = false, magito = false, Colpito_magia = false, turno_fatto = false,
         SELEZIONATO = false, MOD_PASSI = false, evocazione = false, mod_spinta = false,
         attacco_fisico = false, attacco_magico = false;
    // The defaulted equality compares every member. A value that the painting starts to read but
    // that is not added here would never trigger a repaint.
    friend bool operator==(const WizardLook&, const WizardLook&) = default;
};

// `yb` uses the same formula as `draw_wizard`: 32 pixels per row above, minus 2 per floor unit of
// the cell. For example, POSY 3 on floor 1 gives 64 - 2 = 62.
WizardLook look_of(const Battle& b, const mago& w) {
    const double yb = 32 * (w.POSY - 1) - 2 * b.pavimento(w.POSX, w.POSY);
    // Aggregate initialisation is positional, so this list must follow the member order of
    // `WizardLook` exactly.
    return {w.hp,
            w.HPMAX,
            w.GIOCATORE,
            w.POSX,
            w.POSY,
            w.ANIMA,
            w.tunica,
            w.testa,
            w.testa_colore,
            w.arma,
            w.MV,
            staff_top(w, yb),
            w.vivo,
            w.teletrasporto,
            w.pelle_pietra,
            w.bastonefuoco,
            w.colpito,
            w.magito,
            w.Colpito_magia,
            w.turno_fatto,
            w.SELEZIONATO,
            w.MOD_PASSI,
            w.evocazione,
            w.mod_spinta,
            w.attacco_fisico,
            w.attacco_magico};
}

// The battle variables the painting reads.
struct SceneVariables {
    Whole16 indice, animazione_trappole, GFX;
    double nmaghi = 0, klj = 0, danno = 0, danno1 = 0, danno2 = 0, dannoy = 0, manausato = 0,
           manausato1 = 0, manausato2 = 0, mannoy = 0, proiettile_x = 0, proiettile_y = 0;
    bool blittarosso = false, blittablu = false, proiettile_attivo = false;
    friend bool operator==(const SceneVariables&, const SceneVariables&) = default;
};

SceneVariables variables_of(const Battle& b) {
    // Positional like `look_of`: the projectile's x, y and `attivo` are read from `b.proiettili`
    // and must sit where `SceneVariables` declares them.
    return {b.indice,       b.animazione_trappole,
            b.GFX,          b.nmaghi,
            b.klj,          b.danno,
            b.danno1,       b.danno2,
            b.dannoy,       b.manausato,
            b.manausato1,   b.manausato2,
            b.mannoy,       b.proiettili.x,
            b.proiettili.y, b.blittarosso,
            b.blittablu,    b.proiettili.attivo};
}

}  // namespace

struct ScenePainter::Inputs {
    // Each board layer is held in a `Grid` member of its own, so later changes to the battle do
    // not reach this copy.
    explicit Inputs(const Battle& b)
        : tipo_cella(b.tipo_cella),
          occupante(b.occupante),
          luce_cella(b.luce_cella),
          pavimento(b.pavimento),
          addobbi(b.addobbi),
          trappole(b.trappole),
          fumo_cella(b.fumo_cella),
          fossi(b.fossi),
          variables(variables_of(b)) {
        // Every slot from 0 to kRosterSize - 1 is kept, so the comparison covers the whole roster.
        for (int i = 0; i < kRosterSize; ++i) wizards[i] = look_of(b, b.maghi[i]);
    }

    // Compares the scalar variables first, then each wizard's look, then the grids, and returns
    // false at the first mismatch.
    bool same_as(const Battle& b) const {
        if (!(variables == variables_of(b))) return false;
        for (int i = 0; i < kRosterSize; ++i)
            if (!(wizards[i] == look_of(b, b.maghi[i]))) return false;
        return tipo_cella == b.tipo_cella && occupante == b.occupante &&
               luce_cella == b.luce_cella && pavimento == b.pavimento && addobbi == b.addobbi &&
               trappole == b.trappole && fumo_cella == b.fumo_cella && fossi == b.fossi;
    }

    Grid<double> tipo_cella, occupante;
    Grid<Whole16> luce_cella;
    Grid<double> pavimento, addobbi, trappole;
    Grid<Whole16> fumo_cella;
    Grid<double> fossi;
    SceneVariables variables;
    std::array<WizardLook, kRosterSize> wizards{};
};

ScenePainter::ScenePainter() = default;
ScenePainter::~ScenePainter() = default;

bool ScenePainter::differs(const Battle& b) const {
    // Smoke dots take fresh alphas from the generator on every frame.
    return smoke_emitters_drawn(b) > 0 || !last_ || !last_->same_as(b);
}

bool ScenePainter::paint(const Battle& b) {
    if (!differs(b)) return false;
    paint_scene(b);
    // Once the first copy exists, it is overwritten in place rather than allocated again.
    if (last_)
        *last_ = Inputs(b);
    else
        last_ = std::make_unique<Inputs>(b);
    return true;
}

}  // namespace zv
