// The party screen: a wizard built from ten statistic points.
#pragma once

#include <array>
#include <string>

#include "battle/mago.h"
#include "battle/numbers.h"

namespace zv {

class Rng;

struct Gruppo {
    Whole16 puntistat;
    std::array<double, 5> valori_stat{};
    Whole16 hp;
    Whole16 mp;
    Whole16 dif_fis;
    Whole16 dif_mag;
    std::array<mago, 2> membri{};  // ">>>" fills membri(1)

    // Captions and the text box as the screen shows them.
    std::array<std::string, 5> StatV{"1", "1", "1", "1", "1"};
    std::string PuntiLabel;
    std::string lab_hp;
    std::string lab_mp;
    std::string lab_dif_fis;
    std::string lab_dif_mag;
    std::string Text1 = "Mago 1";

    void Form_Load();
    void aggiorna_stat();
    void StatPiu_Click(int i);
    void StatMeno_Click(int i);
    void Resetta_Click();
    void Casuali_Click(Rng& rng);
    void Avanti_Click();  // ">>>"

  private:
    void read_stats();
    void show_stat(int i);
    void show_points() { PuntiLabel = decimal_text(puntistat); }
};

}  // namespace zv
