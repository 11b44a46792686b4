// zorvalis-assetgen OUTDIR: writes every picture, sound and pointer of the game
// below OUTDIR, plus a contact sheet of the art. The output depends on nothing
// but this source, so running it again gives the same bytes.
#include <exception>
#include <filesystem>
#include <iostream>

#include "desktop_icons.h"
#include "families.h"
#include "ico_file.h"
#include "png_file.h"
#include "pointers.h"
#include "sounds.h"
#include "wav_file.h"

namespace fs = std::filesystem;

namespace {

zv::art::Catalogue allPictures() {
    using namespace zv::art;
    Catalogue pictures;
    addSolidTiles(pictures);
    addTerrain(pictures);
    addTraps(pictures);
    addDecorations(pictures);
    addMarkers(pictures);
    addCreature(pictures);
    addWizardBodies(pictures);
    addRobes(pictures);
    addHats(pictures);
    addStaves(pictures);
    addEffects(pictures);
    addProjectiles(pictures);
    addDigits(pictures);
    addActionButtons(pictures);
    addSpellIcons(pictures);
    addStatusIcons(pictures);
    addBattleScreen(pictures);
    addLogo(pictures);
    addInventory(pictures);
    addAppIcon(pictures);
    return pictures;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zorvalis-assetgen OUTDIR\n";
        return 2;
    }
    try {
        using namespace zv::art;
        const fs::path out = argv[1];
        Catalogue pictures = allPictures();
        for (const Picture& p : pictures.pictures()) {
            fs::create_directories((out / p.path).parent_path());
            writePng(p.image, out / p.path);
        }
        fs::create_directories(out / "Audio");
        for (const Sound& s : makeSounds()) writeWav(s.samples, s.rate, out / s.path);
        fs::create_directories(out / "Mouse");
        writeIco(pointingHand(), kPointerClear, out / "Mouse/Hand.ico");
        writeIco(attackSword(), kPointerClear, out / "Mouse/spadaAttacco3.ico");
        writeDesktopIcons(pictures.get("screens/app_icon.png").image, out / "icons");

        pictures.add("Mouse/Hand.ico", pointingHand(), kPointerClear);
        pictures.add("Mouse/spadaAttacco3.ico", attackSword(), kPointerClear);
        writePng(contactSheet(pictures), out / "contact_sheet.png");
    } catch (const std::exception& e) {
        std::cerr << "zorvalis-assetgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
