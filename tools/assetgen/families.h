#pragma once

#include "catalogue.h"

namespace zv::art {

// Each family of pictures adds its sheets to the catalogue.
void addSolidTiles(Catalogue& out);
void addTerrain(Catalogue& out);
void addWizardBodies(Catalogue& out);
void addRobes(Catalogue& out);
void addHats(Catalogue& out);
void addStaves(Catalogue& out);
void addEffects(Catalogue& out);
void addTraps(Catalogue& out);
void addDecorations(Catalogue& out);
void addMarkers(Catalogue& out);
void addCreature(Catalogue& out);
void addProjectiles(Catalogue& out);
void addDigits(Catalogue& out);
void addActionButtons(Catalogue& out);
void addSpellIcons(Catalogue& out);
void addStatusIcons(Catalogue& out);
void addBattleScreen(Catalogue& out);
void addLogo(Catalogue& out);
// These two reuse the wizard's sheets, so they come after them.
void addInventory(Catalogue& out);
void addAppIcon(Catalogue& out);

// The sheet of every picture at twice its size, with composed wizards.
Image contactSheet(const Catalogue& pictures);

}  // namespace zv::art
