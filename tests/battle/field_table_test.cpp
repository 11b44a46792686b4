/*
 * Checks the field tables for the mago, ranged and fumo records and the battle variables. Each row
 * names a field, gives its kind and has get and set accessors working on one record.
 * expect_round_trip writes a sample value through each row and reads it back, then checks that no
 * other field changed. Other tests pin the table sizes, the kind of key fields, exact-case name
 * lookup, and the zero values of a new mago.
 */
#include "battle/field_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/battle.h"
#include "battle/fumo.h"
#include "battle/mago.h"
#include "battle/ranged.h"
#include "support/recording_platform.h"

namespace zv {
namespace {

// A value of the field's kind that differs from a fresh record's, with a
// fraction where the kind keeps one.
FieldValue probe(FieldKind k) {
    switch (k) {
        case FieldKind::Flag:
            return true;
        case FieldKind::Text:
            return std::string("Kasp");
        case FieldKind::Number:
            return 2.75;
        case FieldKind::Whole:
            // 28.5 lies exactly halfway between two whole numbers, so a Whole field must round it;
            // halves go to even, giving 28.
            return 28.5;
    }
    return 0.0;
}

// Whole is the only kind whose stored value differs from what was written (28.5 reads back as
// 28.0), so every other kind expects its probe value unchanged.
FieldValue expected(FieldKind k) {
    return k == FieldKind::Whole ? FieldValue{28.0} : probe(k);
}

template <class R>
void expect_round_trip(std::span<const FieldDef<R>> table, R& record) {
    // Holds every name written so far. It catches duplicate names, and the inner loop uses it to
    // skip fields that already hold their probe value.
    std::set<std::string_view> names;
    for (const auto& f : table) {
        EXPECT_TRUE(names.insert(f.name).second) << "duplicate " << f.name;
        ASSERT_TRUE(fits(f.kind, probe(f.kind)));
        f.set(record, probe(f.kind));
        EXPECT_EQ(f.get(record), expected(f.kind)) << f.name;
        // Writing one field leaves every other field alone.
        for (const auto& g : table) {
            // A field not yet written still holds its fresh value, and probe never equals that. A
            // match here means writing f also changed g.
            if (&g != &f && !names.count(g.name)) {
                EXPECT_NE(g.get(record), expected(g.kind)) << g.name;
            }
        }
    }
}

TEST(FieldTables, EveryWizardFieldRoundTripsWithItsKind) {
    mago m;
    expect_round_trip(mago_fields(), m);
    EXPECT_EQ(mago_fields().size(), 51u);
    EXPECT_EQ(mago_fields().front().name, "hp");
    EXPECT_EQ(mago_fields().back().name, "bastonefuoco");
}

TEST(FieldTables, KindsFollowTheRecord) {
    struct Case {
        std::string_view name;
        FieldKind kind;
    };
    for (auto [name, kind] : {Case{"hp", FieldKind::Whole},
                              {"MPMAX", FieldKind::Number},
                              {"GIOCATORE", FieldKind::Whole},
                              {"vivo", FieldKind::Flag},
                              {"nome", FieldKind::Text},
                              {"turno", FieldKind::Whole},
                              {"MV", FieldKind::Number}}) {
        const auto* f = find_field(mago_fields(), name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(f->kind, kind) << name;
    }
    // The lookup is case-sensitive: "hp" exists, so "HP" must not match it.
    EXPECT_EQ(find_field(mago_fields(), "HP"), nullptr);
}

TEST(FieldTables, ProjectileSmokeAndBattleVariablesRoundTrip) {
    ranged r;
    expect_round_trip(ranged_fields(), r);
    fumo f;
    expect_round_trip(fumo_fields(), f);
    test::RecordingPlatform p;
    Battle b(p);
    expect_round_trip(battle_variables(), b);
    EXPECT_EQ(battle_variables().size(), 22u);
}

TEST(FieldTables, FreshWizardIsBlank) {
    const mago m;
    for (const auto& f : mago_fields()) {
        const FieldValue v = f.get(m);
        // Whole and Number fields both read back as 0.0 on a fresh record.
        const FieldValue blank = f.kind == FieldKind::Flag   ? FieldValue{false}
                                 : f.kind == FieldKind::Text ? FieldValue{std::string()}
                                                             : FieldValue{0.0};
        EXPECT_EQ(v, blank) << f.name;
    }
}

}  // namespace
}  // namespace zv
