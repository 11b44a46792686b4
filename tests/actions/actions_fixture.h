// A seeded battle with wizard 1 current, for the action panel, the spell book
// and the projectile.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/battle.h"
#include "battle/level_setup.h"
#include "support/recording_platform.h"

namespace zv::test {

class ActionsTest : public ::testing::Test {
  protected:
    ActionsTest() {
        level_setup(b, 7);
        platform.pointers.clear();
    }

    mago& w() { return b.current(); }

    // Every field of every roster record and every battle variable, to show
    // that a click changed nothing.
    std::vector<FieldValue> snapshot() const {
        std::vector<FieldValue> all;
        for (const mago& m : b.maghi)
            for (const auto& f : mago_fields()) all.push_back(f.get(m));
        for (const auto& f : battle_variables()) all.push_back(f.get(b));
        return all;
    }

    // The damage values that `arm` prepares over many clicks.
    template <class Arm>
    std::set<double> damage_rolls(Arm arm) {
        std::set<double> seen;
        for (int i = 0; i < 300; ++i) {
            w().turno_fatto = false;
            arm();
            seen.insert(b.danno);
        }
        return seen;
    }

    static std::set<double> range(double lo, double hi) {
        std::set<double> r;
        for (double v = lo; v <= hi; ++v) r.insert(v);
        return r;
    }

    RecordingPlatform platform;
    Battle b{platform};
};

}  // namespace zv::test
