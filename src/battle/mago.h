// The wizard record: a plain bag of public fields; a new record is all zero,
// false and empty.
#pragma once

#include <span>
#include <string>

#include "battle/field_table.h"
#include "battle/numbers.h"

namespace zv {

// hp, mp, HPMAX, GIOCATORE and turno are Whole16, so every write to them rounds half to even and
// saturates at the 16-bit limits.
struct mago {
    Whole16 hp;
    Whole16 mp;
    Whole16 HPMAX;
    double MPMAX = 0;
    double MV = 0;
    double MVMAX = 0;
    double ANIMA = 0;
    // cell_of rounds the position half to even to get the cell, and move_wizard shifts it by the
    // step taken.
    double POSX = 0;
    double POSY = 0;
    // Team 1 gets a blue portrait frame; any other value gets red.
    Whole16 GIOCATORE;
    bool SELEZIONATO = false;
    bool MOD_PASSI = false;
    bool turno_fatto = false;
    double testa = 0;
    double petto = 0;
    double gambe = 0;
    double arma = 0;
    double testa_colore = 0;
    std::string nome;
    bool scatto = false;
    double difesa_fisica = 0;
    double difesa_magica = 0;
    bool parata = false;
    bool scudomagico = false;
    bool attacco_fisico = false;
    // The scene step treats a wizard as living only when this is set and hp is above 0.
    bool vivo = false;
    bool mod_spinta = false;
    bool attacco_magico = false;
    // Marks the wizard to show the red damage number. It is cleared when the number stops.
    bool colpito = false;
    double tunica = 0;
    double mente = 0;
    double corpo = 0;
    double spirito = 0;
    bool ferito_trappola = false;
    double corpo_temp = 0;
    double mente_temp = 0;
    double spirito_temp = 0;
    double difesa_fisica_temp = 0;
    double difesa_magica_temp = 0;
    bool Colpito_magia = false;
    double robustezza = 0;
    double res_magica = 0;
    bool evocazione = false;
    // Staff bob offsets, each running from 0 up to 5 in steps of 0.1 before both reset.
    double bastone_y_su = 0;
    double bastone_y_giu = 0;
    bool pelle_pietra = false;
    Whole16 turno;
    // Marks the wizard to show the blue mana number. It is cleared when the number stops.
    bool magito = false;
    bool teletrasporto = false;
    // The school number, 1 to 4, as school_of reads it; any other value names no school.
    double classe = 0;
    bool bastonefuoco = false;
};

// The 51 fields in their declared order.
std::span<const FieldDef<mago>> mago_fields();

}  // namespace zv
