// The committed assets are exactly what the generator makes: running it again
// into an empty folder gives the same files, byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Opened in binary so no line-ending translation changes the bytes being compared.
std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Paths are made relative to the root so the fresh and committed trees compare as sets of names;
// directories themselves are not listed.
std::set<fs::path> filesBelow(const fs::path& root) {
    std::set<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out.insert(fs::relative(e.path(), root));
    return out;
}

TEST(Regenerate, GivesTheCommittedFilesByteForByte) {
    const fs::path committed = ZV_ASSETS_DIR;
    // The process id keeps parallel runs apart, and the folder is cleared first so the generator
    // starts from an empty one.
    const fs::path fresh = fs::temp_directory_path() / ("zv-assets-" + std::to_string(::getpid()));
    fs::remove_all(fresh);
    // Both paths are quoted so a space in either survives the shell; a nonzero exit status fails
    // the test before any comparison is made.
    const std::string command = std::string("\"") + ZV_ASSETGEN + "\" \"" + fresh.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const std::set<fs::path> made = filesBelow(fresh);
    EXPECT_EQ(made, filesBelow(committed)) << "the generator and assets/ list different files";
    for (const fs::path& f : made) {
        if (fs::exists(committed / f)) {
            EXPECT_TRUE(contents(fresh / f) == contents(committed / f)) << f << " differs";
        }
    }
    fs::remove_all(fresh);
}

}  // namespace
