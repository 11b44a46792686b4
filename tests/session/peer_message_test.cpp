/*
 * Tests the text form of the messages two peers exchange. read_peer_message returns a variant that
 * holds either a PeerMessage or a reason string, and peer_message_text writes a message back as
 * text. The first test feeds accepted texts through reader and writer and expects each one back
 * unchanged. The others check where a command's fields land, and that every refused text comes
 * with a non-empty reason.
 */
#include "session/peer_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv {
namespace {

TEST(PeerMessage, EveryKindReadsBackAsItWasWritten) {
    // The round trip must be byte-identical. So the writer has to reproduce decimals such as
    // 113.5, the 16 lowercase hex digits of the fingerprint, quoted captions, and typed text that
    // contains spaces.
    for (const std::string text :
         {"hello 0", "hello 12", "seed 987654321", "clock 4100", "hash 7 00ff00ff00ff00ff",
          "cmd 1 400 1 0123456789abcdef press 113.5 200", "cmd 9 5000 2 fedcba9876543210 hover 1 2",
          "cmd 3 900 2 0000000000000001 click \"Passa turno\"",
          "cmd 4 901 1 0000000000000001 click gruppo.StatPiu(2)",
          "cmd 5 902 1 0000000000000001 type gruppo.Text1(0) Ada Lovelace"}) {
        const auto read = read_peer_message(text);
        ASSERT_TRUE(std::holds_alternative<PeerMessage>(read))
            << text << ": " << std::get<std::string>(read);
        EXPECT_EQ(peer_message_text(std::get<PeerMessage>(read)), text);
    }
}

TEST(PeerMessage, ACommandCarriesItsNumberTimeTeamAndFingerprint) {
    // The fields of "cmd" come in this order: number 12, time 3400 (stored in the command itself),
    // team 2, then the hash. The hash 00000000000000ff reads as 255, followed by the command line.
    const auto m = std::get<PeerCommand>(
        std::get<PeerMessage>(read_peer_message("cmd 12 3400 2 00000000000000ff press 48 80")));
    EXPECT_EQ(m.number, 12);
    EXPECT_EQ(m.team, 2);
    EXPECT_EQ(m.hash, 0xffu);
    EXPECT_EQ(m.command.kind, CommandKind::press);
    EXPECT_EQ(m.command.time, 3400);
    EXPECT_EQ(m.command.x, 48);
}

TEST(PeerMessage, AnythingElseIsRefusedWithAReason) {
    // Refused cases include: negative, out-of-range or fractional numbers; uppercase or short hex;
    // message number 0; team 3; a press off the board at x 500; commands a peer may not send, such
    // as close, dump and set; an empty command; an embedded newline or NUL; and text longer than
    // kMaxPeerMessage.
    const std::vector<std::string> refused{
        "",
        "hello",
        "hello -1",
        "hello 1 2",
        "hello 99999999999999999999",
        "clock 1.5",
        "seed x",
        "hash 0 00ff00ff00ff00ff",
        "hash 1 00FF00FF00FF00FF",
        "hash 1 00ff",
        "cmd 0 1 1 00ff00ff00ff00ff press 1 1",
        "cmd 1 1 3 00ff00ff00ff00ff press 1 1",
        "cmd 1 -1 1 00ff00ff00ff00ff press 1 1",
        "cmd 1 1 1 00ff00ff00ff00ff press 500 1",
        "cmd 1 1 1 00ff00ff00ff00ff close",
        "cmd 1 1 1 00ff00ff00ff00ff close Livello",
        "cmd 1 1 1 00ff00ff00ff00ff dump",
        "cmd 1 1 1 00ff00ff00ff00ff set maghi(1).hp 1",
        "cmd 1 1 1 00ff00ff00ff00ff click Nothing",
        "cmd 1 1 1 00ff00ff00ff00ff",
        "hello 1\nhello 2",
        std::string("hello 1\0", 8),
        "cmd 1 1 1 00ff00ff00ff00ff type gruppo.Text1(0) " + std::string(kMaxPeerMessage, 'a'),
        "goodbye",
    };
    // Only checks that a reason is given, not how it is worded.
    for (const auto& text : refused) {
        const auto read = read_peer_message(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << text;
        EXPECT_FALSE(std::get<std::string>(read).empty()) << text;
    }
}

}  // namespace
}  // namespace zv
