/*
 * Fingerprints the program as one 64-bit FNV-1a hash. It feeds in the dump's text, then every
 * smoke record's fields, each timer's next due time, and the random engine's words and position.
 * The order of feeding is part of the result, so both games being compared must run this same
 * sequence.
 */
#include "dump/state_hash.h"

#include <cstring>
#include <string_view>

#include "dump/state_dump.h"

namespace zv {
namespace {

// FNV-1a, 64 bits: stable across builds and machines.
class Fnv {
  public:
    void bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        // Each byte is xored in and then multiplied by the FNV prime, wrapping modulo 2^64.
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 0x100000001B3u;
    }
    void text(std::string_view s) {
        // The length goes in first, so the texts "ab","c" and "a","bc" hash differently.
        word(s.size());
        bytes(s.data(), s.size());
    }
    void word(uint64_t v) { bytes(&v, sizeof v); }
    void number(double d) {
        uint64_t bits = 0;
        // The double's bit pattern is hashed, so 0.0 and -0.0 give different fingerprints.
        std::memcpy(&bits, &d, sizeof bits);
        word(bits);
    }
    uint64_t value() const { return h_; }

  private:
    uint64_t h_ = 0xCBF29CE484222325u;
};

void field(Fnv& h, const FieldValue& v) {
    if (const auto* d = std::get_if<double>(&v)) return h.number(*d);
    if (const auto* b = std::get_if<bool>(&v)) return h.word(*b ? 1 : 0);
    h.text(std::get<std::string>(v));
}

}  // namespace

uint64_t state_hash(Program& program) {
    Fnv h;
    h.text(dump_state(program).dump());
    const Battle& b = program.battle;
    for (const fumo& f : b.fumi)
        for (const auto& def : fumo_fields()) field(h, def.get(f));
    for (const TimerSlot& s : b.timers.slots()) h.word(static_cast<uint64_t>(s.next_due));
    const MersenneTwister64& rng = b.rng.engine();
    h.bytes(rng.words().data(), sizeof(uint64_t) * rng.words().size());
    h.word(static_cast<uint64_t>(rng.position()));
    return h.value();
}

}  // namespace zv
