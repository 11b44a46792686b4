/*
 * Checks the script command text: first_word splits a line, parse_command yields a Command or an
 * error string, and command_line writes it back, so a round trip shows each command's one
 * canonical spelling; passes_turn is checked on built commands.
 */
#include "commands/command.h"

#include <gtest/gtest.h>

#include "commands/script_text.h"

namespace zv {
namespace {

// A line of the script language read as a command and written back.
std::string round_trip(std::string_view line) {
    const auto [word, args] = first_word(line);
    auto parsed = parse_command(word, args);
    // Errors come back as text, so the tests compare them with the same EXPECT_EQ as good lines.
    if (auto* error = std::get_if<std::string>(&parsed)) return "error: " + *error;
    return command_line(std::get<Command>(parsed));
}

TEST(CommandText, EveryInputReadsBackAsTheSameLine) {
    for (const char* line :
         {"press 113.5 200", "press 0 0", "hover 480.75 575.5", "click Picture8", "click magia(11)",
          "click \"Passa turno\"", "click gruppo.StatPiu(2)", "click gruppo.\">>>\"",
          "click Startmenu.\"Gioca\"", "type gruppo.Text1(0) Ada Lovelace", "close Livello",
          "close gruppo", "press 10 20 right", "key Escape", "key Ctrl+Z", "key Ctrl+Shift+F12",
          "key 7", "match"})
        EXPECT_EQ(round_trip(line), line);
}

TEST(CommandText, OtherSpellingsOfAnElementWriteItsOneName) {
    // Command1 is written by its caption, a Livello prefix and a bare close fall back to Livello,
    // numbers are reprinted (1e2 as 100) and modifiers go Ctrl before Shift.
    EXPECT_EQ(round_trip("click Command1"), "click \"Passa turno\"");
    EXPECT_EQ(round_trip("click Livello.Picture2"), "click Picture2");
    EXPECT_EQ(round_trip("close"), "close Livello");
    EXPECT_EQ(round_trip("press 1e2 2"), "press 100 2");
    EXPECT_EQ(round_trip("key Shift+Ctrl+Z"), "key Ctrl+Shift+Z");
}

TEST(CommandText, MalformedInputsSayWhy) {
    // The board admits 480.75 but not 481 or -1; press accepts only right as a third word and
    // hover accepts none; key names run F1 to F12, and a lone lowercase letter is refused.
    const std::pair<const char*, const char*> cases[] = {
        {"press 481 0", "error: point outside the board"},
        {"hover 0 -1", "error: point outside the board"},
        {"press 1", "error: press takes two numbers X Y"},
        {"press 1 2 3", "error: press takes two numbers X Y"},
        {"press 1 2 left", "error: press takes two numbers X Y"},
        {"hover 1 2 right", "error: hover takes two numbers X Y"},
        {"key Esc", "error: unknown key: Esc"},
        {"key z", "error: unknown key: z"},
        {"key Ctrl+", "error: unknown key: Ctrl+"},
        {"key Ctrl+Ctrl+Z", "error: unknown key: Ctrl+Ctrl+Z"},
        {"key F0", "error: unknown key: F0"},
        {"key F13", "error: unknown key: F13"},
        {"key", "error: unknown key: "},
        {"match now", "error: match takes no arguments"},
        {"click Picture3", "error: unknown element: Picture3"},
        {"click magia(12)", "error: unknown element: magia(12)"},
        {"type gruppo.Text2(0) x", "error: unknown text box: gruppo.Text2(0)"},
        {"close Nowhere", "error: unknown window: Nowhere"},
    };
    for (const auto& [line, error] : cases) EXPECT_EQ(round_trip(line), error) << line;
}

TEST(CommandText, OnlyTheLivelloPassButtonPassesTheTurn) {
    EXPECT_TRUE(passes_turn(Command::click(*find_element(Window::Livello, "Command1", -1))));
    // The same name in Startmenu does not pass the turn, so the window counts as well as the name.
    EXPECT_FALSE(passes_turn(Command::click(*find_element(Window::Startmenu, "Command1", -1))));
    EXPECT_FALSE(passes_turn(Command::press(560, 600)));
    // P stands for "Passa turno".
    EXPECT_TRUE(passes_turn(Command::key("P")));
    EXPECT_FALSE(passes_turn(Command::key("Tab")));
}

}  // namespace
}  // namespace zv
