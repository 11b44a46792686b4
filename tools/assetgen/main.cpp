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

// Gathers every picture family into one catalogue; add_app_icon must stay in it, because main
// looks up "screens/app_icon.png" by path.
zv::art::Catalogue all_pictures() {
    using namespace zv::art;
    Catalogue pictures;
    add_solid_tiles(pictures);
    add_terrain(pictures);
    add_traps(pictures);
    add_decorations(pictures);
    add_markers(pictures);
    add_creature(pictures);
    add_wizard_bodies(pictures);
    add_robes(pictures);
    add_hats(pictures);
    add_staves(pictures);
    add_effects(pictures);
    add_projectiles(pictures);
    add_digits(pictures);
    add_action_buttons(pictures);
    add_spell_icons(pictures);
    add_status_icons(pictures);
    add_battle_screen(pictures);
    add_logo(pictures);
    add_inventory(pictures);
    add_app_icon(pictures);
    return pictures;
}

}  // namespace

// Exit codes: 2 for a wrong argument count, 1 when any std::exception escapes, 0 on success.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zorvalis-assetgen OUTDIR\n";
        return 2;
    }
    try {
        using namespace zv::art;
        const fs::path out = argv[1];
        Catalogue pictures = all_pictures();
        for (const Picture& p : pictures.pictures()) {
            // Picture paths may hold subdirectories, so each file's parent folder is created
            // before writing.
            fs::create_directories((out / p.path).parent_path());
            write_png(p.image, out / p.path);
        }
        fs::create_directories(out / "Audio");
        for (const Sound& s : make_sounds()) write_wav(s.samples, s.rate, out / s.path);
        fs::create_directories(out / "Mouse");
        write_ico(pointing_hand(), kPointerClear, out / "Mouse/Hand.ico");
        write_ico(attack_sword(), kPointerClear, out / "Mouse/spadaAttacco3.ico");
        write_desktop_icons(pictures.get("screens/app_icon.png").image, out / "icons");

        // The pointers join the catalogue only after the PNG loop has run, so they show on the
        // contact sheet without being written again as PNG files.
        pictures.add("Mouse/Hand.ico", pointing_hand(), kPointerClear);
        pictures.add("Mouse/spadaAttacco3.ico", attack_sword(), kPointerClear);
        write_png(contact_sheet(pictures), out / "contact_sheet.png");
    } catch (const std::exception& e) {
        std::cerr << "zorvalis-assetgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
