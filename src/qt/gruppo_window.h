// The party screen: a wizard's name, five statistics bought with ten points,
// race, class and inventory. The game loads it hidden.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <array>

#include "qt/screen_window.h"
#include "screens/gruppo.h"

namespace zv::qt {

class GruppoWindow : public ScreenWindow {
  public:
    explicit GruppoWindow(Pump& pump);

    // Brings the figures, the statistic values and the name in line with the model.
    void refresh(const Gruppo& model);

  private:
    void build_statistics(QWidget* frame);
    void build_choices();
    void build_inventory(QWidget* frame);

    QLineEdit* Text1_ = nullptr;
    QLabel* lab_hp_ = nullptr;
    QLabel* lab_mp_ = nullptr;
    QLabel* lab_dif_fis_ = nullptr;
    QLabel* lab_dif_mag_ = nullptr;
    QLabel* PuntiLabel_ = nullptr;
    std::array<QLabel*, 5> StatV_{};
};

}  // namespace zv::qt
