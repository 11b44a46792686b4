/*
 * Tests two path helpers: asset_path turns a backslash-separated literal into a path below a base
 * folder, keeping each part's case and its spaces, and data_folder chooses the data folder from
 * the program's folder and a relative installed folder.
 */
#include "qt/asset_path.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace zv::qt {
namespace {

TEST(AssetPath, JoinsTheLiteralsPartsBelowTheProgramsFolderKeepingTheirCase) {
    const std::filesystem::path base = "/opt/zorvalis";
    const struct {
        const char* literal;
        std::filesystem::path expected;
    } cases[] = {
        {"\\Audio\\pop.wav", base / "Audio" / "pop.wav"},
        {"\\Audio\\caduta.Wav", base / "Audio" / "caduta.Wav"},
        {"\\Audio\\Scudo Magico.Wav", base / "Audio" / "Scudo Magico.Wav"},
        {"\\Mouse\\spadaAttacco3.ico", base / "Mouse" / "spadaAttacco3.ico"},
    };
    for (const auto& c : cases) EXPECT_EQ(asset_path(base, c.literal), c.expected) << c.literal;
}

TEST(AssetPath, DataLiesBesideTheProgramOrInItsInstalledFolder) {
    namespace fs = std::filesystem;
    // The process id in the name keeps runs of this test in separate processes from sharing one
    // tree.
    const fs::path root = fs::temp_directory_path() / ("zv-data-" + std::to_string(getpid()));
    const fs::path installed = "../share/games/zorvalis";
    fs::create_directories(root / "build" / "Audio");
    fs::create_directories(root / "usr" / "games");
    fs::create_directories(root / "usr" / "share" / "games" / "zorvalis" / "Mouse");
    fs::create_directories(root / "bare");

    EXPECT_EQ(data_folder(root / "build", installed), root / "build");
    // Here the program's folder holds no data, but the installed folder, reached one level up,
    // exists, so that folder is chosen.
    EXPECT_EQ(data_folder(root / "usr" / "games", installed),
              root / "usr" / "share" / "games" / "zorvalis");
    // Nothing anywhere: the files are missing, and the game looks beside itself.
    EXPECT_EQ(data_folder(root / "bare", installed), root / "bare");
    fs::remove_all(root);
}

}  // namespace
}  // namespace zv::qt
