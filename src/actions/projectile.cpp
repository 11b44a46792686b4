#include "actions/projectile.h"

#include <cmath>

#include "battle/battle.h"
#include "battle/floating_numbers.h"
#include "battle/turns.h"

namespace zv {
namespace {

mago& target_of(Battle& b) {
    return b.maghi[Battle::roster_slot(b.target)];
}

// Moves `pos` a fifth of a cell towards `goal`; within a fifth of a cell the
// two corrections cancel.
void home_on(double goal, double& pos) {
    if (goal > pos) pos += 0.2;
    if (goal < pos) pos -= 0.2;
}

// The strike: `danno` already holds the damage after the target's defence.
void hit(Battle& b, int mana_cost) {
    b.proiettili.attivo = false;
    mago& t = target_of(b);
    t.hp -= b.danno;
    t.colpito = true;
    mago& c = b.current();
    c.attacco_magico = false;
    c.turno_fatto = true;
    c.MV = 0;
    c.mp -= mana_cost;
    controlla_hp(b);
    mostradanno(b);
    t.Colpito_magia = true;
    b.timers.enable(TimerId::timer_colpito_magia_stop, true);
    b.GFX = kNoProjectile;
}

// The basic attack and the fire arrow are turned by magic defence, and a
// raised magic shield takes all of their damage.
void spell_impact(Battle& b, int mana_cost) {
    const mago& t = target_of(b);
    if (b.distanza2 >= 1) return;
    b.danno = t.scudomagico ? 0 : b.danno - t.difesa_magica;
    hit(b, mana_cost);
}

// The magic stone ignores the shield and is turned by physical defence.
void stone_impact(Battle& b) {
    const mago& t = target_of(b);
    if (b.distanza2 >= 1) return;
    b.danno = b.danno - t.difesa_fisica - t.difesa_fisica_temp;
    hit(b, 10);
}

}  // namespace

void t_magie_ranged_Timer(Battle& b) {
    ranged& p = b.proiettili;
    if (!p.attivo) return;
    const mago& t = target_of(b);
    b.current().ANIMA = 2;
    const double sx = std::sin(b.direzione) * 0.1;
    const double sy = std::cos(b.direzione) * 0.1;
    p.x += sx;
    p.y += sy;
    home_on(t.POSX, p.x);
    home_on(t.POSY, p.y);
    b.distx = t.POSX - p.x;
    b.disty = t.POSY - p.y;
    b.distanza2 = std::sqrt(b.distx * b.distx + b.disty * b.disty);
    // An impact clears the kind, so a tick strikes at most once.
    if (b.GFX == kBasicAttack) spell_impact(b, 5);
    if (b.GFX == kFireArrow) spell_impact(b, 10);
    if (b.GFX == kMagicStone) stone_impact(b);
}

void timer_colpito_magia_stop_Timer(Battle& b) {
    // Every flash ends, not only the one on the wizard now aimed at: a second
    // launch within the 200 ms re-aims the projectile, and a second strike
    // joins the running period, so `target` may no longer name a flashing
    // wizard.
    for (mago& w : b.maghi) w.Colpito_magia = false;
    b.timers.enable(TimerId::timer_colpito_magia_stop, false);
}

}  // namespace zv
