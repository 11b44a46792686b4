// What the two games of an online match tell each other, once the link has
// checked who sent it: one message, one line of text.
//
//   hello N                  I have run the match's first N commands; send me the rest
//   seed S                   the match's seed (the host's choice)
//   cmd N T TEAM HASH LINE   the match's N-th command, by TEAM at battle time T, written
//                            as a recording writes it; HASH is the sender's state after it
//   hash N HASH              my state after the N-th command
//   clock T                  my clock, while I play, has reached T with nothing before it
//
// The reader trusts nothing: a message that is not one of these, numbers out
// of range, a command that recordings could not hold or that closes a window,
// or a message over the size limit, is refused with the reason.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "commands/command.h"

namespace zv {

// The largest message either side accepts, in bytes.
inline constexpr size_t kMaxPeerMessage = size_t{64} * 1024;

struct PeerHello {
    int64_t have = 0;
};
struct PeerSeed {
    uint64_t seed = 0;
};
struct PeerCommand {
    int64_t number = 0;
    int team = 1;
    uint64_t hash = 0;
    Command command;  // with its time
};
struct PeerHash {
    int64_t number = 0;
    uint64_t hash = 0;
};
struct PeerClock {
    int64_t time = 0;
};
using PeerMessage = std::variant<PeerHello, PeerSeed, PeerCommand, PeerHash, PeerClock>;

std::variant<PeerMessage, std::string> read_peer_message(std::string_view text);
std::string peer_message_text(const PeerMessage& m);

}  // namespace zv
