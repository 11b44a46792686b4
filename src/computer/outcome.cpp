/*
 * Foresees a goal's result on a sketch instead of the battle. play_out moves the acting wizard,
 * places any summoned figure, then applies the act. Blows go through hurt, which turns a range of
 * rolls into one fixed result and adds the chance of death to the figure's doom. A push moves the
 * target one cell further from the wizard, possibly off the board or into a trap.
 */
#include "computer/outcome.h"

#include <algorithm>
#include <array>

namespace zv::computer {
namespace {

// The lowest roll of each trap kind.
constexpr std::array<double, 4> kTrapLowest{0, 11, 21, 51};
// How many rolls each trap kind deals upward from its lowest, so kind 2 covers 21 to 50.
constexpr std::array<int, 4> kTrapRolls{1, 10, 30, 50};

void take_off(Sketch& s, Figure& f) {
    // The cell is cleared only when it still holds this figure, so a cell now held by another is
    // left alone.
    if (s.on(f.at) != 0 && &s.w[static_cast<size_t>(s.on(f.at))] == &f) s.on(f.at) = 0;
    f.standing = false;
}

// `rolls` damages from `lowest` up, one each, on `f`: death when at least
// half of them kill, else the average of the rolls it survives, and the
// chance of the others added to its doom.
void hurt(Sketch& s, Figure& f, double lowest, int rolls = 5) {
    double taken = 0;
    int kills = 0;
    for (int r = 0; r < rolls; ++r) {
        const double d = lowest + r;
        if (d >= f.hp)
            ++kills;
        else
            taken += d;
    }
    // Example: hp 20 and five rolls from 17 give 17 to 21; the last two kill, and 4 < 5, so it
    // survives at hp 2 (the three survived rolls average 18) with doom 0.4. When every roll kills,
    // this branch is taken, so the division below never divides by zero.
    if (2 * kills >= rolls) {
        f.hp = 0;
        take_off(s, f);
    } else {
        // With a shield's -1e9 base the average is negative and clamps to no damage; the floor of
        // 1 keeps a survivor standing.
        f.hp = std::max(1.0, f.hp - std::max(0.0, taken / (rolls - kills)));
        f.doom = 1 - (1 - f.doom) * (1 - static_cast<double>(kills) / rolls);
    }
}

void push(Sketch& s, const Figure& w, Figure& t) {
    const CellPos to{2 * t.at.x - w.at.x, 2 * t.at.y - w.at.y};
    // An occupied landing cell stops the push, and the target stays where it was.
    if (s.on(to) != 0) return;
    s.on(t.at) = 0;
    t.at = to;
    // A figure off the board is out of play, so no cell records it.
    if (!on_shown_board(to)) {
        t.standing = false;
        return;
    }
    // The cell holds the figure's index in the roster array.
    s.on(to) = static_cast<uint8_t>(&t - s.w.data());
    // The trapped flag makes a figure take a trap's damage at most once.
    if (const int trap = s.trap(to.x, to.y); trap != 0 && !t.trapped) {
        t.trapped = true;
        hurt(s, t, kTrapLowest[static_cast<size_t>(trap)], kTrapRolls[static_cast<size_t>(trap)]);
    }
}

}  // namespace

void play_out(Sketch& s, const Goal& g) {
    Figure& w = s.w[static_cast<size_t>(g.wizard)];
    // Any press on the wizard clears its raised shield.
    if (g.act != Act::none || g.summon || !(g.walk_to == w.at)) w.shield = false;
    if (g.act != Act::teleport && !(g.walk_to == w.at)) {
        w.mv = std::max(0.0, w.mv - dist(w.at, g.walk_to));
        s.on(w.at) = 0;
        w.at = g.walk_to;
        s.on(w.at) = static_cast<uint8_t>(g.wizard);
    }
    // The figure appears only on an empty cell, where its slot blocks the cell.
    if (g.summon && s.on(*g.summon) == 0) s.on(*g.summon) = kSummonSlot;
    w.done = true;
    const int aimed = g.target_slot >= 1 && g.target_slot <= s.wizards ? g.target_slot : 0;
    Figure* t = aimed ? &s.w[static_cast<size_t>(aimed)] : nullptr;
    // A blow at a wizard already down ends here, after the walk, without paying the act's mana.
    if (t && !t->standing) return;
    switch (g.act) {
        case Act::strike:
            if (t) hurt(s, *t, w.body + 5 + (w.sword ? 5 : 0) - t->defence - t->defence_bonus);
            break;
        case Act::push:
            if (t) push(s, w, *t);
            break;
        case Act::magic_attack:
            // The shield's huge negative base makes this projectile harmless; the stone below
            // ignores the shield.
            if (t) hurt(s, *t, t->shield ? -1e9 : w.mind + 10 - t->magic_defence);
            w.mp -= 5;
            break;
        case Act::fire_arrow:
            if (t) hurt(s, *t, t->shield ? -1e9 : w.mind + 15 - t->magic_defence);
            w.mp -= 10;
            break;
        case Act::magic_stone:
            if (t) hurt(s, *t, w.mind + 12 - t->defence - t->defence_bonus);
            w.mp -= 10;
            break;
        case Act::fire_sword:
            w.sword = true;
            w.body += 1;
            w.mp -= 10;
            break;
        case Act::stone_skin:
            w.defence_bonus = 5;
            w.mind += 1;
            w.mp -= 20;
            break;
        case Act::stance:
            w.defence_bonus = 5;
            break;
        case Act::meditate:
            w.mp = std::min(w.mp_max, w.mp + w.mp_max / 10);
            break;
        case Act::shield:
            w.shield = true;
            w.mp -= 10;
            break;
        case Act::charge:
            w.mind += 1;
            break;
        case Act::teleport:
            // Mana is paid even when the landing cell is taken and the wizard stays.
            if (s.on(g.target) == 0) {
                s.on(w.at) = 0;
                w.at = g.target;
                s.on(w.at) = static_cast<uint8_t>(g.wizard);
            }
            w.mp -= 50;
            break;
        case Act::none:
            break;
    }
    // Whatever the act, the wizard has no movement left afterwards.
    w.mv = 0;
}

}  // namespace zv::computer
