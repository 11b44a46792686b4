/*
 * Helpers shared by the action handlers, all working on the battle's current wizard. One clears
 * every armed mode, one chooses which spell icons the panel shows, and one copies the wizard's
 * figures into the panel's captions and bars.
 */
#include "actions/panel_refresh.h"

#include "battle/battle.h"
#include "battle/schools.h"

namespace zv {

void annulla_altre_mod(Battle& b) {
    mago& w = b.current();
    w.parata = false;
    w.MOD_PASSI = false;
    w.mod_spinta = false;
    w.attacco_fisico = false;
    w.attacco_magico = false;
    w.scudomagico = false;
    w.evocazione = false;
}

void magie_possibili(Battle& b) {
    b.screen.magia_visible.fill(false);
    // With three icons per school, `classe` 2 starts at 3 and shows icons 3, 4 and 5. For `classe`
    // 0 the indices fall below zero and are skipped, so no icon shows.
    const double first = kIconsPerSchool * (b.current().classe - 1);
    for (int k = 0; k < kIconsPerSchool; ++k) {
        const double icon = first + k;
        if (icon >= 0 && icon < kSpellIcons) b.screen.magia_visible[static_cast<int>(icon)] = true;
    }
}

void aggiorna_menu(Battle& b) {
    mago& w = b.current();
    LivelloScreen& s = b.screen;
    s.Label8 = decimal_text(w.HPMAX);
    s.Label6 = decimal_text(w.hp);
    s.Label5 = w.nome;
    // The hp caption was written above, before this clamp, so a negative hp stays in the caption
    // while the bar shows 0.
    if (w.hp < 1) w.hp = 0;
    s.Hpbar.max = w.HPMAX;
    s.MpBar.max = w.MPMAX;
    s.Hpbar.value = w.hp;
    s.MpBar.value = w.mp;
    s.Label1 = decimal_text(w.mp);
    s.Label4 = decimal_text(w.MPMAX);
    s.label_difesa_fisica = decimal_text(w.difesa_fisica + w.difesa_fisica_temp);
    s.label_difesa_magica = decimal_text(w.difesa_magica + w.difesa_magica_temp);
    // With no school for `classe`, the type caption keeps its old text.
    if (const School* school = school_of(w.classe)) s.label_tipo_mago = school->name;
}

}  // namespace zv
