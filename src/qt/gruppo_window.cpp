/*
 * Builds the party screen's widgets at fixed pixel places and keeps its figures in step with a
 * Gruppo model. The constructor lays out the frames in order: statistics, race and class choices,
 * an empty talents frame, then the inventory. It then places each element of the shared element
 * table that belongs to this window, and hangs it on the statistics frame when its place falls
 * inside that frame. The name field sends each edit to the pump as a typed command, and refresh
 * writes back the model's name, figures and five statistic values. Nothing in this file reads back
 * the race, class and inventory controls.
 */
#include "qt/gruppo_window.h"

#include <QGroupBox>
#include <QRadioButton>

#include "qt/game_texts.h"
#include "qt/picture_button.h"
#include "qt/sheet_loader.h"
#include "qt/widget_kit.h"
#include "screens/elements.h"

namespace zv::qt {
namespace {

// The five statistic captions, marked for the "game" translation context. build_statistics shows
// them through game_text in this order, row by row, beside StatV_[0] to StatV_[4].
const std::array<const char*, 5> kStatNames{
    QT_TRANSLATE_NOOP("game", "Corpo"), QT_TRANSLATE_NOOP("game", "Mente"),
    QT_TRANSLATE_NOOP("game", "Spirito"), QT_TRANSLATE_NOOP("game", "Robustezza"),
    QT_TRANSLATE_NOOP("game", "Res. magica")};

// Tooltips of the physical and magical defence icons, passed through game_text and wrapped into
// short lines when they are set.
const char* kTipFisica =
    "Resistenza Fisica (Robustezza) : Indica quanto è resistente il mago agli attacchi fisici. "
    "Piu' è alto il valore meno danno fisico subira' il mago.";
const char* kTipMagica =
    "Resistenza Magica : Indica quanto è resistente il mago agli attacchi magici. Piu' è alto il "
    "valore meno danno da magia subira' il mago.";

// One inventory row: its caption, the name of the slot's picture and the caption of the item shown
// beside it.
struct Slot {
    const char* title;
    const char* picture;
    const char* item;
};
// Drawn top to bottom by build_inventory, one row every 88 pixels.
const std::array<Slot, 3> kSlots{{
    {QT_TRANSLATE_NOOP("game", "Cappello"), "inventario_cappello",
     QT_TRANSLATE_NOOP("game", "Cappello da mago :Mp +10")},
    {QT_TRANSLATE_NOOP("game", "Vestito"), "inventario_vestito",
     QT_TRANSLATE_NOOP("game", "Tunica del mago :Mp +10")},
    {QT_TRANSLATE_NOOP("game", "Staffa"), "inventario_staffa",
     QT_TRANSLATE_NOOP("game", "Bacchetta di ferro : Hp +5")},
}};

// The group box is a child of `parent`, so Qt's parent ownership deletes it with the window; the
// caption is translated here.
QGroupBox* make_frame(QWidget* parent, QRect place, const char* caption) {
    auto* frame = new QGroupBox(game_text(caption), parent);
    frame->setGeometry(place);
    frame->setFont(sans_font(11));
    return frame;
}

// The picture is loaded at the place's own size, so it fills the button's rectangle without
// further scaling.
PictureButton* make_icon(QWidget* parent, QRect place, const char* picture) {
    return new PictureButton(screen_picture(QString::fromUtf8(picture), place.size()), place,
                             parent);
}

}  // namespace

GruppoWindow::GruppoWindow(Pump& pump) : ScreenWindow(pump, Window::gruppo) {
    setObjectName(QStringLiteral("gruppo"));
    make_fixed_window(this, game_text("Formazione gruppo"), {639, 599}, false);
    paint_background(this, QColor(128, 128, 255));
    setFont(sans_font(11));

    // This frame is kept because the element loop below tests its geometry.
    QWidget* statistics =
        make_frame(this, {0, 0, 209, 545}, QT_TRANSLATE_NOOP("game", "Statistiche di base"));
    build_statistics(statistics);
    build_choices();
    make_frame(this, {432, 0, 201, 233},
               QT_TRANSLATE_NOOP("game", "Talenti e caratteristiche speciali"));
    build_inventory(make_frame(this, {216, 240, 417, 305},
                               QT_TRANSLATE_NOOP("game", "Inventario ed equipaggiamento")));

    // The buttons that stand inside the statistics frame belong to it.
    for (const Element& e : elements()) {
        // The element table also holds the elements of other windows, so only this screen's are
        // placed.
        if (e.screen != Window::gruppo) continue;
        // The frame sits at the window's origin, so a place in window coordinates stays the same
        // inside the frame. For example, an element at (150, 500) lies within 209x545 and goes
        // into the frame at the same spot.
        const bool inside = statistics->geometry().contains(element_place(e));
        element_button(e, inside ? statistics : this, sans_font(11));
    }
}

// `text` makes a translated caption. `value` makes an empty label named after its model field, and
// refresh fills it.
void GruppoWindow::build_statistics(QWidget* frame) {
    const QFont font = sans_font(11);
    auto text = [&](QRect place, const char* caption) {
        return make_label(frame, place, game_text(caption), font);
    };
    auto value = [&](QRect place, const char* name) {
        QLabel* l = make_label(frame, place, QString(), font);
        l->setObjectName(QString::fromUtf8(name));
        return l;
    };

    text({8, 24, 49, 17}, QT_TRANSLATE_NOOP("game", "Nome :"));
    Text1_ = new QLineEdit(frame);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setGeometry(64, 20, 137, 21);
    // textEdited fires only for the player's own edits, not for setText, so refresh writing the
    // name back sends no command.
    connect(Text1_, &QLineEdit::textEdited, this,
            [this](const QString& t) { pump_.submit(Command::type(t.toStdString())); });

    // HP and MP go through game_text like the other captions; without a translation they show
    // unchanged.
    text({8, 56, 25, 17}, "HP");
    lab_hp_ = value({40, 56, 49, 17}, "lab_hp");
    text({104, 56, 25, 17}, "MP");
    lab_mp_ = value({136, 56, 49, 17}, "lab_mp");

    // The translated tooltip is wrapped as a std::string, and the wrapped result becomes the
    // tooltip.
    make_icon(frame, {8, 80, 32, 32}, "Picture19")
        ->setToolTip(wrap_words(game_text(kTipFisica).toStdString()));
    text({48, 88, 105, 17}, QT_TRANSLATE_NOOP("game", "Difesa Fisica"));
    lab_dif_fis_ = value({160, 88, 41, 17}, "lab_dif_fis");
    make_icon(frame, {8, 120, 32, 32}, "Picture21")
        ->setToolTip(wrap_words(game_text(kTipMagica).toStdString()));
    text({48, 128, 105, 17}, QT_TRANSLATE_NOOP("game", "Difesa Magica"));
    lab_dif_mag_ = value({160, 128, 41, 17}, "lab_dif_mag");

    // The attack rows have an icon and a caption but no value label, so refresh has nothing to
    // update there.
    make_icon(frame, {8, 160, 32, 32}, "Picture2");
    text({48, 168, 145, 17}, QT_TRANSLATE_NOOP("game", "Attacco fisico"));
    make_icon(frame, {8, 200, 32, 32}, "Picture8");
    text({48, 208, 145, 17}, QT_TRANSLATE_NOOP("game", "Attacco magico"));

    text({8, 256, 129, 17}, QT_TRANSLATE_NOOP("game", "Punti disponibili  :"));
    PuntiLabel_ = value({144, 256, 41, 17}, "PuntiLabel");

    // There are five rows 40 pixels apart from y 288. Row 4 starts at 448 and its labels sit at
    // 452. Each value shows "1" until the first refresh, under the names StatV0 to StatV4.
    for (int i = 0; i < 5; ++i) {
        const int y = 288 + 40 * i;
        text({8, y + 4, 89, 17}, kStatNames[i]);
        StatV_[i] = make_label(frame, {136, y + 4, 25, 17}, QStringLiteral("1"), font,
                               Qt::AlignHCenter | Qt::AlignTop);
        StatV_[i]->setObjectName(QStringLiteral("StatV%1").arg(i));
    }
}

// The race and class radio buttons have different parent frames, so each group is exclusive on its
// own. NoFocus keeps keyboard focus off them.
void GruppoWindow::build_choices() {
    QWidget* race =
        make_frame(this, {216, 0, 209, 89}, QT_TRANSLATE_NOOP("game", "Razza del mago"));
    const char* races[] = {QT_TRANSLATE_NOOP("game", "Umano - 100HP 50MP"),
                           QT_TRANSLATE_NOOP("game", "Elfo - 80HP 70MP"),
                           QT_TRANSLATE_NOOP("game", "Goblin - 120HP 30MP")};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(game_text(races[i]), race);
        option->setGeometry(8, 20 + 22 * i, 193, 17);
        option->setFocusPolicy(Qt::NoFocus);
        // Only the third race starts checked. No class starts checked.
        option->setChecked(i == 2);
    }

    QWidget* classes = make_frame(this, {216, 96, 209, 137}, QT_TRANSLATE_NOOP("game", "Classe"));
    const char* names[] = {QT_TRANSLATE_NOOP("game", "Mago del Fuoco"),
                           QT_TRANSLATE_NOOP("game", "Mago del Cielo"),
                           QT_TRANSLATE_NOOP("game", "Mago dell'Acqua"),
                           QT_TRANSLATE_NOOP("game", "Mago della Terra"),
                           QT_TRANSLATE_NOOP("game", "Mago dell'Etere"),
                           QT_TRANSLATE_NOOP("game", "Mago dell'illusione"),
                           QT_TRANSLATE_NOOP("game", "Mago dell'Ombra")};
    for (int i = 0; i < 7; ++i) {
        auto* option = new QRadioButton(game_text(names[i]), classes);
        option->setGeometry(8, 18 + 16 * i, 193, 16);
        option->setFocusPolicy(Qt::NoFocus);
    }
}

// Row tops are 40, 128 and 216. In each row the caption, a "<" button, the 64x64 picture, a ">"
// button and the item text run left to right. The arrow buttons are connected to nothing here.
void GruppoWindow::build_inventory(QWidget* frame) {
    const QFont font = sans_font(11);
    make_label(frame, {8, 20, 113, 17}, game_text(QT_TRANSLATE_NOOP("game", "Inventario")), font);
    for (int k = 0; k < 3; ++k) {
        const int top = 40 + 88 * k;
        make_label(frame, {8, top + 24, 73, 17}, game_text(kSlots[k].title), font);
        make_button(frame, {88, top + 20, 25, 25}, QStringLiteral("<"), font);
        make_icon(frame, {120, top, 64, 64}, kSlots[k].picture);
        make_button(frame, {192, top + 20, 25, 25}, QStringLiteral(">"), font);
        make_label(frame, {228, top + 24, 181, 17}, game_text(kSlots[k].item), font);
    }
}

void GruppoWindow::refresh(const Gruppo& g) {
    // Setting the same text again would move the cursor to the end while the player types, so the
    // name is written only when it differs.
    if (Text1_->text() != qstr(g.Text1)) Text1_->setText(qstr(g.Text1));
    set_text(lab_hp_, qstr(g.lab_hp));
    set_text(lab_mp_, qstr(g.lab_mp));
    set_text(lab_dif_fis_, qstr(g.lab_dif_fis));
    set_text(lab_dif_mag_, qstr(g.lab_dif_mag));
    set_text(PuntiLabel_, qstr(g.PuntiLabel));
    // The model's StatV is indexed like StatV_, so value i lands on row i.
    for (int i = 0; i < 5; ++i) set_text(StatV_[i], qstr(g.StatV[i]));
}

}  // namespace zv::qt
