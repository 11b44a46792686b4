// The two mouse pointers load through Qt's icon reader at 32 x 32, are partly
// see-through, and have their hot pixel on the picture.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "asset_files.h"

namespace {

// One pointer file under Mouse/ and its hot pixel, in image coordinates from the top-left; the
// test only asks that this pixel be fully opaque.
struct Pointer {
    const char* file;
    int hot_x;
    int hot_y;
};

// Lets gtest show the file name instead of the raw bytes of the struct when it prints a parameter.
void PrintTo(const Pointer& p, std::ostream* os) {
    *os << p.file;
}

class PointerTest : public testing::TestWithParam<Pointer> {};

TEST_P(PointerTest, LoadsWithTransparencyAndOpaqueHotPixel) {
    const Pointer& p = GetParam();
    const QImage img(QString::fromStdString(kAssets + "/Mouse/" + p.file), "ICO");
    ASSERT_FALSE(img.isNull()) << p.file << " does not load";
    EXPECT_EQ(img.width(), 32);
    EXPECT_EQ(img.height(), 32);
    ASSERT_TRUE(img.hasAlphaChannel());
    int clear = 0;
    int solid = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) (qAlpha(img.pixel(x, y)) == 0 ? clear : solid)++;
    // A pixel with any alpha above zero counts as solid, so this needs more than 256 of the 1024
    // pixels to be fully clear.
    EXPECT_GT(clear, 32 * 32 / 4) << "a pointer is mostly see-through";
    EXPECT_GT(solid, 40) << "and still shows a shape";
    EXPECT_EQ(qAlpha(img.pixel(p.hot_x, p.hot_y)), 255) << "the tip is where the click goes";
}

INSTANTIATE_TEST_SUITE_P(Mouse, PointerTest,
                         testing::Values(Pointer{"Hand.ico", 8, 0},
                                         Pointer{"spadaAttacco3.ico", 0, 0}),
                         [](const testing::TestParamInfo<Pointer>& param) {
                             // Test names are the file's first four characters, Hand and spad
                             // here, so a new pointer must differ from both in its first four
                             // letters.
                             return std::string(param.param.file).substr(0, 4);
                         });

}  // namespace
