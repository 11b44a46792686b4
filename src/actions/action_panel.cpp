/*
 * Handles the action panel's buttons for the battle's current wizard. Every handler returns at
 * once when the wizard's `turno_fatto` is set. Most of them first clear the other armed modes
 * through `annulla_altre_mod`. Some use up the action at once by setting `turno_fatto`
 * (meditation, defence, shield, charge). Others only arm a mode or roll damage into the battle's
 * `danno`, to be spent by a later step.
 */
#include "actions/action_panel.h"

#include "actions/panel_refresh.h"
#include "battle/battle.h"
#include "battle/pointer.h"

namespace zv {

void Picture2_Click(Battle& b) {
    mago& w = b.current();
    if (w.turno_fatto) return;
    annulla_altre_mod(b);
    use_custom_pointer(b, "\\Mouse\\spadaAttacco3.ico");
    w.attacco_fisico = true;
    w.MOD_PASSI = false;
    // For example, `corpo` 10 and a roll of 7 give 17 damage, or 22 with the fire staff.
    b.danno = w.corpo + b.rng.between(5, 9);
    if (w.bastonefuoco) b.danno += 5;
    aggiorna_menu(b);
}

void Picture4_Click(Battle& b) {
    mago& w = b.current();
    if (w.turno_fatto) return;
    annulla_altre_mod(b);
    b.platform.play_sound("\\Audio\\meditare.wav");
    // At full mana only the message shows, and the action is not used.
    if (w.MPMAX == w.mp) {
        b.platform.message_box("Sei gia' al max del mana!!!");
        return;
    }
    // For example, with `MPMAX` 50 and `mp` 48: 48 + 5 = 53, which the next line brings down to
    // 50.
    w.mp = w.mp + w.MPMAX / 10;
    if (w.mp > w.MPMAX) w.mp = w.MPMAX;
    w.turno_fatto = true;
    w.ANIMA = 3;
    w.MV = 0;
    aggiorna_menu(b);
}

void Picture5_Click(Battle& b) {
    mago& w = b.current();
    if (w.turno_fatto) return;
    annulla_altre_mod(b);
    w.ANIMA = 4;
    w.MV = 0;
    w.parata = true;
    w.turno_fatto = true;
    // The bonus is set, not added, so taking the stance again does not stack it; `aggiorna_menu`
    // shows it inside the physical defence caption.
    w.difesa_fisica_temp = 5;
    b.platform.play_sound("\\Audio\\parata-forse.wav");
    aggiorna_menu(b);
}

void Picture6_Click(Battle& b) {
    mago& w = b.current();
    if (w.turno_fatto) return;
    annulla_altre_mod(b);
    w.mod_spinta = true;
}

void Picture7_Click(Battle& b) {
    mago& w = b.current();
    if (w.turno_fatto) return;
    // The other modes are not cleared here, so an armed attack stays armed.
    w.MV += 1;
    w.scatto = true;
    aggiorna_menu(b);
}

void Picture8_Click(Battle& b) {
    mago& w = b.current();
    if (w.turno_fatto || w.mp < 10) return;
    annulla_altre_mod(b);
    w.attacco_magico = true;
    // Damage is `mente_temp` plus `mente` plus a 10 to 14 roll; no mana is taken here.
    b.danno = w.mente_temp + (w.mente + b.rng.between(10, 14));
    b.GFX = kBasicAttack;
}

void Picture9_Click(Battle& b) {
    mago& w = b.current();
    if (w.turno_fatto) return;
    w.ANIMA = 4;
    w.MV = 0;
    w.scudomagico = true;
    w.mp -= 10;
    w.turno_fatto = true;
    b.platform.play_sound("\\Audio\\MENU2.wav");
    aggiorna_menu(b);
}

void Picture10_Click(Battle& b) {
    mago& w = b.current();
    if (w.turno_fatto) return;
    annulla_altre_mod(b);
    b.platform.play_sound("\\Audio\\Scudo Magico.Wav");
    w.ANIMA = 5;
    w.mente_temp += 1;
    w.turno_fatto = true;
}

}  // namespace zv
