#include "platform/qt/asset_path.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zv::qt
