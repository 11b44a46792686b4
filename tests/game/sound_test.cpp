#include "qt/sound.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <filesystem>

#include "qt/asset_path.h"

namespace zv::qt {
namespace {

size_t heap_in_use() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// A sound that plays holds its own samples, not a copy converted to another
// format many times the size of the file.
TEST(Sound, APlayingSoundHoldsLittleMoreThanItsFile) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer's heap keeps no figures of its own";
#endif
    const std::filesystem::path file = asset_path("\\Audio\\meditare.wav");
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "no Audio folder beside the tests";
    Sound sound;
    sound.play(asset_path("\\Audio\\pop.wav"));
    const size_t before = heap_in_use();
    sound.play(file);
    const size_t held = heap_in_use() - before;
    EXPECT_TRUE(sound.playing());
    EXPECT_LT(held, 2 * std::filesystem::file_size(file));
}

}  // namespace
}  // namespace zv::qt
