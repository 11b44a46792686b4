#include "render/portraits.h"

#include <gtest/gtest.h>

#include <vector>

#include "render/board_fixture.h"

namespace zv {
namespace {

using test::Call;
using test::keyed;

Call clear(Surface s) {
    return {"clear", s, {}, SheetId::P0, {}, 0, {}};
}
Call show(Surface s) {
    return {"show", s, {}, SheetId::P0, {}, 0, {}};
}

class Portraits : public test::BoardTest {
  protected:
    std::vector<Call> on(Surface s) const {
        std::vector<Call> out;
        for (const Call& c : platform.calls)
            if (c.surface == s) out.push_back(c);
        return out;
    }
    mago& dress(mago& w) {
        w.ANIMA = 3;
        w.tunica = 2;
        w.testa = 1;
        w.testa_colore = 15;
        w.arma = 3;
        w.pelle_pietra = true;  // portraits never show the stone skin
        w.bastonefuoco = true;  // nor the burning staff
        w.bastone_y_giu = 4;    // nor the bob
        return w;
    }
};

TEST_F(Portraits, ColumnShowsTheFirstSixWizardsWithTheirTeams) {
    for (int i = 1; i <= 8; ++i) {
        dress(place(i, i, 3 + i, i <= 4 ? 1 : 2)).nome =
            std::string(1, 'W').append(std::to_string(i));
    }
    draw_portrait_column(b);
    scene_step(b);
    for (int k = 0; k < 6; ++k) {
        const Surface s = magoz(k);
        EXPECT_EQ(on(s), (std::vector<Call>{
                             clear(s),
                             keyed(SheetId::aniOmino_0, {0, 0, 32, 32}, 0, 6, s),
                             keyed(SheetId::abiti_0, {64, 64, 32, 32}, 0, 6, s),
                             keyed(SheetId::cappelli, {16, 240, 16, 17}, 7, 0, s),
                             keyed(SheetId::mano, {96, 0, 32, 32}, 0, 6, s),
                         }))
            << k;
        EXPECT_EQ(b.screen.nome[k], std::string(1, 'W').append(std::to_string(k + 1)));
        const Rgb frame = k < 4 ? Rgb{0, 0, 255} : Rgb{255, 0, 0};
        EXPECT_EQ(b.screen.Shape1_fill[k], frame) << k;
        EXPECT_EQ(b.screen.Shape1_border[k], frame) << k;
    }
    EXPECT_EQ(platform.calls.size(), 6u * 5);  // wizards 7 and 8 have no slot
}

TEST_F(Portraits, FallenWizardKeepsItsLastNameAndFrame) {
    mago& w = place(2, 5, 5, 1);
    w.nome = "Ferol";
    draw_portrait_column(b);
    scene_step(b);
    EXPECT_EQ(b.screen.Shape1_fill[1], (Rgb{0, 0, 255}));
    w.hp = 0;
    w.nome = "renamed";
    w.GIOCATORE = 2;
    platform.calls.clear();
    draw_portrait_column(b);
    scene_step(b);
    EXPECT_EQ(on(Surface::magoz1),
              (std::vector<Call>{clear(Surface::magoz1), keyed(SheetId::aniOmino_6, {0, 0, 32, 32},
                                                               0, 0, Surface::magoz1)}));
    EXPECT_EQ(b.screen.nome[1], "Ferol");
    EXPECT_EQ(b.screen.Shape1_fill[1], (Rgb{0, 0, 255}));
    // Never-placed slots keep the design state.
    EXPECT_EQ(b.screen.nome[4], "Salvorn");
    EXPECT_EQ(b.screen.Shape1_fill[4], (Rgb{255, 0, 0}));
}

TEST_F(Portraits, StatusPanelPortraitHasNoStaff) {
    b.indice = 3;
    dress(place(3, 2, 4));
    aggiorna_icona(b);
    const Surface s = Surface::icona;
    EXPECT_EQ(platform.calls, (std::vector<Call>{
                                  clear(s),
                                  keyed(SheetId::aniOmino_0, {0, 0, 32, 32}, 0, 6, s),
                                  keyed(SheetId::abiti_0, {64, 64, 32, 32}, 0, 6, s),
                                  keyed(SheetId::cappelli, {16, 240, 16, 17}, 7, 0, s),
                                  show(s),
                              }));
}

}  // namespace
}  // namespace zv
