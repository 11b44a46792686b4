#include "qt/sharp_image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zv::qt {
namespace {

// Between whole scales a screen pixel covers at most two game pixels in each
// direction: the first it touches, with its share in 256ths, and the next.
struct Tap {
    int first;
    int share;
};

std::vector<Tap> taps(int shown, int source, qreal ratio) {
    std::vector<Tap> out(static_cast<size_t>(shown));
    for (int i = 0; i < shown; ++i) {
        const qreal from = i / ratio;
        const qreal to = (i + 1) / ratio;
        const int first = std::min(static_cast<int>(std::floor(from)), source - 1);
        const qreal inside = std::min<qreal>(first + 1, to) - from;
        const int share =
            first + 1 >= source ? 256 : static_cast<int>(std::lround(inside * ratio * 256));
        out[static_cast<size_t>(i)] = {first, share};
    }
    return out;
}

// `a` taken `share` 256ths and `b` the rest, two channels at a time; a whole
// share gives `a` exactly.
QRgb mix(QRgb a, QRgb b, int share) {
    const auto wa = static_cast<uint32_t>(share);
    const uint32_t wb = 256 - wa;
    const uint32_t red_blue =
        (((a & 0xFF00FFu) * wa + (b & 0xFF00FFu) * wb + 0x800080u) >> 8) & 0xFF00FFu;
    const uint32_t alpha_green =
        (((a >> 8) & 0xFF00FFu) * wa + ((b >> 8) & 0xFF00FFu) * wb + 0x800080u) & 0xFF00FF00u;
    return red_blue | alpha_green;
}

// Each game pixel drawn as a block at the next whole scale and reduced to the
// screen, which comes to each screen pixel taking the game pixels it covers
// by their share of its area. A screen pixel inside one game pixel takes its
// colour exactly.
QImage area_scaled(const QImage& picture, qreal ratio) {
    const QImage source = picture.convertToFormat(
        picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const QSize size(static_cast<int>(std::lround(source.width() * ratio)),
                     static_cast<int>(std::lround(source.height() * ratio)));
    QImage shown(size, source.format());
    const std::vector<Tap> across = taps(size.width(), source.width(), ratio);
    const std::vector<Tap> down = taps(size.height(), source.height(), ratio);
    const int last_x = source.width() - 1;
    const int last_y = source.height() - 1;
    for (int y = 0; y < size.height(); ++y) {
        const Tap ty = down[static_cast<size_t>(y)];
        const auto* upper = reinterpret_cast<const QRgb*>(source.constScanLine(ty.first));
        const auto* lower =
            reinterpret_cast<const QRgb*>(source.constScanLine(std::min(ty.first + 1, last_y)));
        auto* out = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const Tap tx = across[static_cast<size_t>(x)];
            const int next = std::min(tx.first + 1, last_x);
            const QRgb top = mix(upper[tx.first], upper[next], tx.share);
            out[x] = ty.share == 256
                         ? top
                         : mix(top, mix(lower[tx.first], lower[next], tx.share), ty.share);
        }
    }
    shown.setDevicePixelRatio(ratio);
    return shown;
}

int down_to_run(int v) {
    return v - ((v % kWholeRun) + kWholeRun) % kWholeRun;
}

}  // namespace

bool between_whole_scales(qreal ratio) {
    return ratio != std::floor(ratio);
}

void draw_sharp(QPainter& painter, QPoint at, const QImage& image, QRect part) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (!between_whole_scales(ratio)) {
        painter.drawImage(at, image, part);
        return;
    }
    painter.drawImage(at, area_scaled(image.copy(part), ratio));
}

QImage sharp_picture(const QImage& picture, qreal ratio) {
    if (!between_whole_scales(ratio) || picture.isNull()) return picture;
    return area_scaled(picture, ratio);
}

QPixmap sharp_pixmap(const QPixmap& picture, qreal ratio) {
    if (!between_whole_scales(ratio) || picture.isNull()) return picture;
    return QPixmap::fromImage(sharp_picture(picture.toImage(), ratio));
}

QRect within_whole_runs(QRect rect) {
    const QPoint top_left(down_to_run(rect.left() + kWholeRun - 1),
                          down_to_run(rect.top() + kWholeRun - 1));
    const QPoint past(down_to_run(rect.right() + 1), down_to_run(rect.bottom() + 1));
    return QRect(top_left, past - QPoint(1, 1));
}

QRect on_whole_runs(QRect rect, QRect bounds) {
    const QPoint top_left(down_to_run(rect.left()), down_to_run(rect.top()));
    const QPoint past(down_to_run(rect.right() + kWholeRun),
                      down_to_run(rect.bottom() + kWholeRun));
    return QRect(top_left, past - QPoint(1, 1)) & bounds;
}

}  // namespace zv::qt
