/*
 * Builds the wizard's field table on the first call and keeps it for the program's life. Each
 * field's kind follows from its type. Whole16 fields are read and written as numbers that are
 * rounded half to even and saturated to 16 bits. Doubles are read and written as they are, and so
 * are flags and the name.
 */
#include "battle/mago.h"

#include <array>

namespace zv {

std::span<const FieldDef<mago>> mago_fields() {
    static const std::array table{
        ZV_FIELD(mago, hp),
        ZV_FIELD(mago, mp),
        ZV_FIELD(mago, HPMAX),
        ZV_FIELD(mago, MPMAX),
        ZV_FIELD(mago, MV),
        ZV_FIELD(mago, MVMAX),
        ZV_FIELD(mago, ANIMA),
        ZV_FIELD(mago, POSX),
        ZV_FIELD(mago, POSY),
        ZV_FIELD(mago, GIOCATORE),
        ZV_FIELD(mago, SELEZIONATO),
        ZV_FIELD(mago, MOD_PASSI),
        ZV_FIELD(mago, turno_fatto),
        ZV_FIELD(mago, testa),
        ZV_FIELD(mago, petto),
        ZV_FIELD(mago, gambe),
        ZV_FIELD(mago, arma),
        ZV_FIELD(mago, testa_colore),
        ZV_FIELD(mago, nome),
        ZV_FIELD(mago, scatto),
        ZV_FIELD(mago, difesa_fisica),
        ZV_FIELD(mago, difesa_magica),
        ZV_FIELD(mago, parata),
        ZV_FIELD(mago, scudomagico),
        ZV_FIELD(mago, attacco_fisico),
        ZV_FIELD(mago, vivo),
        ZV_FIELD(mago, mod_spinta),
        ZV_FIELD(mago, attacco_magico),
        ZV_FIELD(mago, colpito),
        ZV_FIELD(mago, tunica),
        ZV_FIELD(mago, mente),
        ZV_FIELD(mago, corpo),
        ZV_FIELD(mago, spirito),
        ZV_FIELD(mago, ferito_trappola),
        ZV_FIELD(mago, corpo_temp),
        ZV_FIELD(mago, mente_temp),
        ZV_FIELD(mago, spirito_temp),
        ZV_FIELD(mago, difesa_fisica_temp),
        ZV_FIELD(mago, difesa_magica_temp),
        ZV_FIELD(mago, Colpito_magia),
        ZV_FIELD(mago, robustezza),
        ZV_FIELD(mago, res_magica),
        ZV_FIELD(mago, evocazione),
        ZV_FIELD(mago, bastone_y_su),
        ZV_FIELD(mago, bastone_y_giu),
        ZV_FIELD(mago, pelle_pietra),
        ZV_FIELD(mago, turno),
        ZV_FIELD(mago, magito),
        ZV_FIELD(mago, teletrasporto),
        ZV_FIELD(mago, classe),
        ZV_FIELD(mago, bastonefuoco),
    };
    // If the table's length changes without this count, the build stops. A field added to the
    // record but not listed here is not caught.
    static_assert(table.size() == 51);
    return table;
}

}  // namespace zv
