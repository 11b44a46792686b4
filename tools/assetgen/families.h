// The families of pictures the generator makes, one function and one file each.
#pragma once

#include "catalogue.h"

namespace zv::art {

// Each family of pictures adds its sheets to the catalogue.
void add_solid_tiles(Catalogue& out);
void add_terrain(Catalogue& out);
void add_wizard_bodies(Catalogue& out);
void add_robes(Catalogue& out);
void add_hats(Catalogue& out);
void add_staves(Catalogue& out);
void add_effects(Catalogue& out);
void add_traps(Catalogue& out);
void add_decorations(Catalogue& out);
void add_markers(Catalogue& out);
void add_creature(Catalogue& out);
void add_projectiles(Catalogue& out);
void add_digits(Catalogue& out);
void add_action_buttons(Catalogue& out);
void add_spell_icons(Catalogue& out);
void add_status_icons(Catalogue& out);
void add_battle_screen(Catalogue& out);
void add_logo(Catalogue& out);
// These two reuse the wizard's sheets, so they come after them.
void add_inventory(Catalogue& out);
void add_app_icon(Catalogue& out);

// The sheet of every picture at twice its size, with composed wizards.
Image contact_sheet(const Catalogue& pictures);

}  // namespace zv::art
