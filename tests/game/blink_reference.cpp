// The least a window showing the battle at rest can cost: a bare Qt window of
// the battle screen's size whose one 32x64 cell blinks five times a second,
// with no other timer. tools/measure-cpu.sh --reference measures it beside
// the game. With ZORVALIS_FRAME_STATS naming a file it writes there what the
// game writes: the time of its first frame and, once a second, its frames so far.
#include <QApplication>
#include <QDateTime>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace {

const QRect kCell{400, 200, 32, 64};

class BlinkingCell : public QWidget {
  public:
    BlinkingCell() {
        setWindowTitle(QStringLiteral("Zorvalis - DEMO"));
        setFixedSize(750, 592);
        setAttribute(Qt::WA_OpaquePaintEvent);
        blink_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&blink_, &QTimer::timeout, [this] {
            lit_ = !lit_;
            update(kCell);
        });
        blink_.start(200);
        const char* file = std::getenv("ZORVALIS_FRAME_STATS");
        if (!file || !*file) return;
        stats_ = std::make_unique<std::ofstream>(file, std::ios::app);
        QObject::connect(&count_, &QTimer::timeout, [this] {
            *stats_ << "frames " << QDateTime::currentMSecsSinceEpoch() << ' ' << frames_ << '\n'
                    << std::flush;
        });
        count_.start(1000);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(192, 192, 255));
        painter.fillRect(kCell & event->rect(), lit_ ? Qt::yellow : Qt::darkBlue);
        if (stats_ && frames_ == 0)
            *stats_ << "first " << QDateTime::currentMSecsSinceEpoch() << '\n' << std::flush;
        ++frames_;
    }

  private:
    QTimer blink_;
    QTimer count_;
    std::unique_ptr<std::ofstream> stats_;
    bool lit_ = false;
    long frames_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BlinkingCell window;
    window.show();
    return QApplication::exec();
}
