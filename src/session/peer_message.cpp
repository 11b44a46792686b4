/*
 * Reads and writes the one-line messages of an online match. read_peer_message checks the size and
 * that the text is a single line, then picks a parser by the first word. The helpers count and
 * hash check every number, and read_peer_message returns either a message or the reason it was
 * refused. peer_message_text writes the same forms back, with hashes as sixteen lower-case hex
 * digits so the other side's hash() accepts them.
 */
#include "session/peer_message.h"

#include <charconv>
#include <cstdio>

#include "commands/script_text.h"

namespace zv {
namespace {

// Command numbers and battle times: whole, not negative, and far below where
// arithmetic on them could overflow (a million years of battle clock).
constexpr int64_t kLargest = int64_t{1} << 45;

// Zero passes here, and the cmd and hash callers refuse it for command numbers; anything above
// 2^45 reads as nothing.
std::optional<int64_t> count(std::string_view s) {
    const auto n = parse_whole(s, false);
    if (!n || *n > kLargest) return std::nullopt;
    return n;
}

// Sixteen hexadecimal digits, lower case.
std::optional<uint64_t> hash(std::string_view s) {
    if (s.size() != 16) return std::nullopt;
    for (char c : s)
        if (!(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'f')) return std::nullopt;
    // The digit check leaves from_chars only valid digits, and sixteen hex digits fit exactly in a
    // uint64_t, so the read cannot overflow.
    uint64_t v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v, 16);
    return v;
}

std::string hash_text(uint64_t h) {
    char buf[17];
    // %016llx pads with zeros to sixteen lower-case digits, the only form hash() accepts; buf
    // holds them plus the terminator.
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

std::variant<PeerMessage, std::string> command(std::string_view args) {
    const auto [n, r1] = first_word(args);
    const auto [t, r2] = first_word(r1);
    const auto [team, r3] = first_word(r2);
    const auto [h, line] = first_word(r3);
    PeerCommand m;
    const auto number = count(n), time = count(t);
    const auto sum = hash(h);
    // Command numbers count from 1, so a cmd numbered 0 is refused.
    if (!number || *number == 0 || !time || !sum || (team != "1" && team != "2"))
        return std::string("cmd takes N T TEAM HASH LINE");
    const auto [word, rest] = first_word(line);
    // Close is refused, so a peer can never close this side's window.
    if (!is_input_command(word) || word == "close")
        return "not a command of the match: " + std::string(word);
    auto parsed = parse_command(word, rest);
    if (auto* error = std::get_if<std::string>(&parsed)) return *error;
    m.number = *number;
    m.team = team == "1" ? 1 : 2;
    m.hash = *sum;
    m.command = std::get<Command>(std::move(parsed));
    // Set after parsing, so the command carries the time from the cmd line.
    m.command.time = *time;
    return m;
}

}  // namespace

std::variant<PeerMessage, std::string> read_peer_message(std::string_view text) {
    if (text.size() > kMaxPeerMessage) return std::string("message too large");
    if (text.find_first_of("\n\r") != std::string_view::npos || text.find('\0') != text.npos)
        return std::string("a message is one line");
    const auto [word, args] = first_word(text);
    if (word == "cmd") return command(args);
    const auto [a, r1] = first_word(args);
    const auto [b, extra] = first_word(r1);
    if (word == "hello" || word == "clock") {
        const auto n = count(a);
        if (!n || !b.empty()) return std::string(word) + " takes one whole number";
        if (word == "hello") return PeerHello{*n};
        return PeerClock{*n};
    }
    if (word == "seed") {
        // Unlike numbers and times, the seed is not capped at kLargest.
        const auto n = parse_whole(a, false);
        if (!n || !b.empty()) return std::string("seed takes one whole number");
        return PeerSeed{static_cast<uint64_t>(*n)};
    }
    if (word == "hash") {
        const auto n = count(a);
        const auto h = hash(b);
        if (!n || *n == 0 || !h || !extra.empty()) return std::string("hash takes N HASH");
        return PeerHash{*n, *h};
    }
    // Only the first 20 characters of an unknown word go into the reason, so a long message cannot
    // make a long reason.
    return "unknown message: " + std::string(word.substr(0, 20));
}

std::string peer_message_text(const PeerMessage& m) {
    if (const auto* h = std::get_if<PeerHello>(&m)) return "hello " + std::to_string(h->have);
    if (const auto* s = std::get_if<PeerSeed>(&m)) return "seed " + std::to_string(s->seed);
    if (const auto* c = std::get_if<PeerCommand>(&m))
        return "cmd " + std::to_string(c->number) + " " + std::to_string(c->command.time) + " " +
               std::to_string(c->team) + " " + hash_text(c->hash) + " " + command_line(c->command);
    if (const auto* h = std::get_if<PeerHash>(&m))
        return "hash " + std::to_string(h->number) + " " + hash_text(h->hash);
    // Every other alternative returned above, so only PeerClock reaches here.
    return "clock " + std::to_string(std::get<PeerClock>(m).time);
}

}  // namespace zv
