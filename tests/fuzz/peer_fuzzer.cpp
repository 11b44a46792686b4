// Fuzz target for what an online peer may send: any bytes, handed to the
// lockstep of a match in its guest's turn, are either taken or refused with a
// reason; a refused message changes nothing, neither the state nor the match's
// history, and a message the reader takes writes back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "dump/state_hash.h"
#include "platform/quiet_platform.h"
#include "session/lockstep.h"

namespace {

[[noreturn]] void fault(std::string_view what, std::string_view message) {
    std::cerr << what << ": " << message.substr(0, 200) << '\n';
    std::abort();
}

// The host of a match of seed 3 that has passed its first turn at 500 ms.
struct Host {
    Host() {
        session.start(3);
        lockstep.set_seed(3);
        session.submit(
            zv::Command::click(*zv::find_element_by_caption(zv::Window::Livello, "Passa turno")),
            500);
    }
    static zv::SessionSetup match_rules() {
        zv::SessionSetup s;
        s.match = true;
        s.player_team = 1;
        return s;
    }
    zv::QuietPlatform platform;
    zv::Session session{platform, match_rules()};
    zv::Lockstep lockstep{session, 1, [](const std::string&) {}};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = zv::read_peer_message(text);
    if (const auto* m = std::get_if<zv::PeerMessage>(&read)) {
        const auto again = zv::read_peer_message(zv::peer_message_text(*m));
        if (!std::holds_alternative<zv::PeerMessage>(again) ||
            zv::peer_message_text(std::get<zv::PeerMessage>(again)) != zv::peer_message_text(*m))
            fault("a message does not read back as written", text);
    }
    // A refused message leaves the host as it was, so the next input may use
    // it again; a taken one may have changed it.
    static std::unique_ptr<Host> kept;
    if (!kept) kept = std::make_unique<Host>();
    Host& host = *kept;
    const uint64_t before = zv::state_hash(host.session.program());
    const auto error = host.lockstep.receive(text);
    if (!error) {
        kept.reset();
        return 0;
    }
    if (error->empty()) fault("refused without a reason", text);
    if (zv::state_hash(host.session.program()) != before || host.lockstep.history().size() != 1)
        fault("a refused message changed the match", text);
    return 0;
}
