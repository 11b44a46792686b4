/*
 * Checks which pointer hovering requests: the hand over any wizard or figure, default over empty
 * cells, and how the sword of an armed strike gives way.
 */
#include "interaction/hover.h"

#include "battle/pointer.h"
#include "click_fixture.h"

namespace zv::test {
namespace {

TEST_F(Board, TheHandShowsOverAnythingStandingOnACell) {
    place(1, 5, 5, 1);
    b.occupante(8, 8) = 9;
    hover(3, 3);
    hover(5, 5);
    hover(5, 6);
    hover(8, 8);
    hover(8, 9);
    // Only changes are recorded: the first empty hover adds nothing, and the hand's file is named
    // just once.
    EXPECT_EQ(platform.pointers, (std::vector<std::string>{"custom:\\Mouse\\Hand.ico", "custom",
                                                           "default", "custom", "default"}));
    EXPECT_FALSE(b.screen.pointer_custom);
}

TEST_F(Board, TheSwordStaysOverEmptyCellsWhileTheStrikeIsArmed) {
    mago& s = place(1, 5, 5, 1);
    place(6, 6, 5, 2);
    s.attacco_fisico = true;
    use_custom_pointer(b, "\\Mouse\\spadaAttacco3.ico");
    platform.pointers.clear();
    hover(5, 8);
    EXPECT_TRUE(platform.pointers.empty());
    // After an enemy is hovered, the hand replaces the sword, and empty cells keep the hand while
    // the strike stays armed.
    hover(6, 5);
    hover(7, 5);
    EXPECT_EQ(b.screen.pointer_file, "\\Mouse\\Hand.ico");
    EXPECT_TRUE(b.screen.pointer_custom);
    s.attacco_fisico = false;
    hover(7, 5);
    EXPECT_FALSE(b.screen.pointer_custom);
    EXPECT_EQ(platform.pointers,
              (std::vector<std::string>{"custom:\\Mouse\\Hand.ico", "custom", "default"}));
}

}  // namespace
}  // namespace zv::test
