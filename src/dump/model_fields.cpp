/*
 * Lists the dumped fields of the two screen models as fixed tables of a name and a member pointer.
 * The dump walks the tables in order. The set path searches them by name and refuses any entry
 * marked false, even though the dump still shows it.
 */
#include "dump/model_fields.h"

namespace zv {
namespace {

using S = LivelloScreen;
using G = Gruppo;

// The four entries marked false appear in the dump, but set reports them as an unknown path.
const std::array<ScreenField, 13> kScreenFields{{
    {"Label1", &S::Label1},
    {"Label4", &S::Label4},
    {"Label5", &S::Label5},
    {"Label6", &S::Label6},
    {"Label8", &S::Label8},
    {"label_difesa_fisica", &S::label_difesa_fisica},
    {"label_difesa_magica", &S::label_difesa_magica},
    {"label_tipo_mago", &S::label_tipo_mago},
    {"Hpbar", &S::Hpbar, false},
    {"MpBar", &S::MpBar, false},
    {"magia", &S::magia_visible, false},
    {"nome", &S::nome},
    {"Shape1", &S::Shape1_fill, false},
}};

const std::array<GruppoField, 13> kGruppoFields{{
    {"puntistat", &G::puntistat},
    {"valori_stat", &G::valori_stat},
    {"hp", &G::hp},
    {"mp", &G::mp},
    {"dif_fis", &G::dif_fis},
    {"dif_mag", &G::dif_mag},
    {"StatV", &G::StatV},
    {"PuntiLabel", &G::PuntiLabel},
    {"lab_hp", &G::lab_hp},
    {"lab_mp", &G::lab_mp},
    {"lab_dif_fis", &G::lab_dif_fis},
    {"lab_dif_mag", &G::lab_dif_mag},
    {"Text1", &G::Text1},
}};

}  // namespace

std::span<const ScreenField> screen_fields() {
    return kScreenFields;
}

std::span<const GruppoField> gruppo_fields() {
    return kGruppoFields;
}

}  // namespace zv
