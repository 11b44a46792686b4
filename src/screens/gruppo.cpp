/*
 * Runs the party screen, whose statistics live both as numbers in `valori_stat` and as label text
 * in `StatV`. Each button first reads the labels back into the numbers, changes them, rewrites the
 * labels and then recomputes hp, mp and the two defences. ">>>" copies the result into
 * `membri[1]`, reading the statistics from the labels.
 */
#include "screens/gruppo.h"

#include <charconv>

namespace zv {
namespace {

// The value a statistic label holds; a label that is not a number reads 0.
double label_value(const std::string& text) {
    double v = 0;
    // `from_chars` leaves `v` untouched when parsing fails, which is why the label reads as 0.
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

}  // namespace

void Gruppo::read_stats() {
    for (int i = 0; i < 5; ++i) valori_stat[i] = label_value(StatV[i]);
}

void Gruppo::show_stat(int i) {
    StatV[i] = decimal_text(valori_stat[i]);
}

void Gruppo::Form_Load() {
    puntistat = 10;
    show_points();
    read_stats();
    aggiorna_stat();
}

void Gruppo::aggiorna_stat() {
    const auto& s = valori_stat;
    // With every statistic at 1: hp = 80 + 10 + 5 = 95, mp = 25 + 15 + 5 = 45, and both defences
    // are 4.
    hp = 80 + 10 * s[0] + 5 * s[3];
    mp = 25 + 15 * s[1] + 5 * s[2];
    dif_fis = 4 * s[3];
    dif_mag = 4 * s[4];
    lab_hp = decimal_text(hp);
    lab_mp = decimal_text(mp);
    lab_dif_fis = decimal_text(dif_fis);
    lab_dif_mag = decimal_text(dif_mag);
    show_points();
}

void Gruppo::StatPiu_Click(int i) {
    read_stats();
    // Raising a statistic needs a free point and stops at 5.
    if (puntistat > 0 && valori_stat[i] < 5) {
        valori_stat[i] += 1;
        puntistat -= 1;
    }
    show_stat(i);
    show_points();
    aggiorna_stat();
}

void Gruppo::StatMeno_Click(int i) {
    read_stats();
    // Lowering stops at 1; each step down returns one point.
    if (valori_stat[i] > 1) {
        valori_stat[i] -= 1;
        puntistat += 1;
    }
    show_stat(i);
    show_points();
    aggiorna_stat();
}

void Gruppo::Resetta_Click() {
    for (int i = 0; i < 5; ++i) {
        valori_stat[i] = 1;
        show_stat(i);
    }
    puntistat = 10;
    show_points();
    aggiorna_stat();
}

void Gruppo::Casuali_Click(Rng& rng) {
    puntistat = 10;
    show_points();
    for (int i = 0; i < 5; ++i) {
        valori_stat[i] = 1;
        show_stat(i);
    }
    // Each pass spends one point, even when the chosen statistic is already at 5. So exactly ten
    // draws happen, and fewer than ten points may land.
    while (puntistat != 0) {
        const int k = rng.between(0, 4);
        if (valori_stat[k] < 5) valori_stat[k] += 1;
        show_stat(k);
        puntistat -= 1;
    }
    aggiorna_stat();
}

void Gruppo::Avanti_Click() {
    mago& m = membri[1];
    // The statistics are read from the label text, not from `valori_stat`, and movement is always
    // fixed at 4.
    m.nome = Text1;
    m.hp = hp;
    m.mp = mp;
    m.MV = 4;
    m.HPMAX = hp;
    m.MPMAX = mp;
    m.MVMAX = 4;
    m.corpo = label_value(StatV[0]);
    m.mente = label_value(StatV[1]);
    m.spirito = label_value(StatV[2]);
    m.robustezza = label_value(StatV[3]);
    m.res_magica = label_value(StatV[4]);
}

}  // namespace zv
