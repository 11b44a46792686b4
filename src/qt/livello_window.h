// The battle screen: the board, the portrait column, the status panel, the
// action panel, the spell icons and "Passa turno". Every element carries its
// game name as object name ("Label5", "Hpbar", "magia3", "Command1").
#pragma once

#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/raster/raster_platform.h"
#include "platform/screen_model.h"
#include "qt/colour_box.h"
#include "qt/frame_stats.h"
#include "qt/match_view.h"
#include "qt/picture_button.h"
#include "qt/screen_window.h"
#include "qt/surface_view.h"

namespace zv::qt {

// The battle screen's client area, in the game's pixels.
inline constexpr QSize kLivelloSize{750, 592};

class LivelloWindow : public ScreenWindow {
  public:
    LivelloWindow(Pump& pump, const RasterPlatform& raster);

    // Brings captions, bars, spell icons and the portrait column in line with
    // the model, touching only what differs from the model shown last.
    void refresh(const LivelloScreen& screen);
    // Shows what the match rules add, once they are on.
    void refresh_match(const Match& m);
    // Repaints the widget that shows a surface.
    void show_surface(Surface s);

    BoardView* board() const { return board_; }
    FrameStats& stats() { return stats_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    // The keys the game uses go to it as commands.
    void keyPressEvent(QKeyEvent* event) override;
    // Tab is the game's key, not a move between the window's controls.
    bool focusNextPrevChild(bool) override { return false; }

  private:
    void build_portrait_column(const RasterPlatform& raster);
    void build_status_panel(const RasterPlatform& raster);
    // The action panel's pictures, the spell icons and "Passa turno".
    void build_elements();

    // The background picture where the board does not cover it, piece by piece.
    std::vector<std::pair<QPoint, QImage>> background_;
    // The same, drawn at `background_ratio_` screen pixels a game pixel.
    std::vector<std::pair<QPoint, QImage>> sharp_background_;
    qreal background_ratio_ = 0;
    FrameStats stats_;
    // The model as last shown.
    std::optional<LivelloScreen> shown_;
    BoardView* board_ = nullptr;
    SurfaceView* icona_ = nullptr;
    std::array<SurfaceView*, 6> magoz_{};
    std::array<ColourBox*, 6> Shape1_{};
    std::array<QLabel*, 6> nome_{};
    QLabel* Label1_ = nullptr;
    QLabel* Label4_ = nullptr;
    QLabel* Label5_ = nullptr;
    QLabel* Label6_ = nullptr;
    QLabel* Label8_ = nullptr;
    QLabel* label_tipo_mago_ = nullptr;
    QLabel* label_difesa_fisica_ = nullptr;
    QLabel* label_difesa_magica_ = nullptr;
    QProgressBar* Hpbar_ = nullptr;
    QProgressBar* MpBar_ = nullptr;
    std::array<PictureButton*, kSpellIcons> magia_{};
    QPushButton* pass_ = nullptr;
    MatchView* match_ = nullptr;
};

}  // namespace zv::qt
