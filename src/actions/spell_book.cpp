/*
 * Casts the spell behind a clicked icon for the current wizard. `magia_Click` refuses a wizard
 * under 10 mana or with its action used, and any index outside the icons, then hands the icon's
 * spell to one helper per spell. Projectile spells only arm: they roll damage into `danno` and set
 * the kind in `GFX`. Fire sword and stone skin take their mana and end the action at once.
 * Teleport and summoning only set a flag, each with its own mana threshold on top of the shared
 * 10.
 */
#include "actions/spell_book.h"

#include "actions/panel_refresh.h"
#include "battle/battle.h"
#include "battle/floating_numbers.h"
#include "battle/schools.h"

namespace zv {
namespace {

// The projectile spells roll their damage when armed; it waits in `danno`
// until the projectile strikes.
void arm_projectile(Battle& b, int lowest, int kind) {
    annulla_altre_mod(b);
    mago& w = b.current();
    w.attacco_magico = true;
    // For example, `lowest` 15, `mente` 8, `mente_temp` 1 and a roll of 17 give 26.
    b.danno = w.mente_temp + (w.mente + b.rng.between(lowest, lowest + 4));
    b.GFX = kind;
}

void fire_sword(Battle& b) {
    annulla_altre_mod(b);
    mago& w = b.current();
    w.bastonefuoco = true;
    // The fire staff flag makes a physical attack add 5 more damage, on top of this point of body.
    w.corpo += 1;
    w.mp -= 10;
    w.turno_fatto = true;
    b.platform.play_sound("\\Audio\\frecciafuoco.wav");
    aggiorna_menu(b);
}

void teleport(Battle& b) {
    mago& w = b.current();
    // Teleport does not clear the other modes; its 100 movement points carry the jump.
    if (w.mp < 50 || w.turno_fatto) return;
    w.teletrasporto = true;
    w.MV = 100;
}

void stone_skin(Battle& b) {
    mago& w = b.current();
    // The action used is not checked here; `magia_Click` has already done that.
    if (w.mp < 20) {
        b.platform.message_box("Non hai abbastanza mana!!!");
        return;
    }
    annulla_altre_mod(b);
    b.platform.play_sound("\\Audio\\Scudo Magico.Wav");
    w.ANIMA = 5;
    w.mente_temp += 1;
    w.turno_fatto = true;
    w.pelle_pietra = true;
    w.difesa_fisica_temp = 5;
    w.mp -= 20;
    w.magito = true;
    // The 20 is recorded as the mana used before `mostramana` runs.
    b.manausato = 20;
    mostramana(b);
    aggiorna_menu(b);
}

void summoning(Battle& b) {
    mago& w = b.current();
    if (w.mp < 20 || w.turno_fatto) return;
    annulla_altre_mod(b);
    w.evocazione = true;
}

}  // namespace

void magia_Click(Battle& b, int index) {
    const mago& w = b.current();
    if (w.mp < 10 || w.turno_fatto || index < 0 || index >= kSpellIcons) return;
    switch (spell_icon(index).spell) {
        case Spell::FireArrow:
            arm_projectile(b, 15, kFireArrow);
            break;
        case Spell::FireSword:
            fire_sword(b);
            break;
        case Spell::Teleport:
            teleport(b);
            break;
        case Spell::MagicStone:
            arm_projectile(b, 12, kMagicStone);
            break;
        case Spell::StoneSkin:
            stone_skin(b);
            break;
        case Spell::Summoning:
            summoning(b);
            break;
        // The icons of the sea school land here.
        case Spell::None:
            break;
    }
}

}  // namespace zv
