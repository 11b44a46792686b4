#include "qt/gruppo_window.h"

#include <QGroupBox>
#include <QRadioButton>

#include "qt/picture_button.h"
#include "qt/sheet_loader.h"
#include "qt/widget_kit.h"
#include "screens/elements.h"

namespace zv::qt {
namespace {

const std::array<const char*, 5> kStatNames{"Corpo", "Mente", "Spirito", "Robustezza",
                                            "Res. magica"};

const char* kTipFisica =
    "Resistenza Fisica (Robustezza) : Indica quanto è resistente il mago agli attacchi fisici. "
    "Piu' è alto il valore meno danno fisico subira' il mago.";
const char* kTipMagica =
    "Resistenza Magica : Indica quanto è resistente il mago agli attacchi magici. Piu' è alto il "
    "valore meno danno da magia subira' il mago.";

struct Slot {
    const char* title;
    const char* picture;
    const char* item;
};
const std::array<Slot, 3> kSlots{{
    {"Cappello", "inventario_cappello", "Cappello da mago :Mp +10"},
    {"Vestito", "inventario_vestito", "Tunica del mago :Mp +10"},
    {"Staffa", "inventario_staffa", "Bacchetta di ferro : Hp +5"},
}};

QGroupBox* make_frame(QWidget* parent, QRect place, const char* caption) {
    auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
    frame->setGeometry(place);
    frame->setFont(sans_font(11));
    return frame;
}

PictureButton* make_icon(QWidget* parent, QRect place, const char* picture) {
    return new PictureButton(screen_picture(QString::fromUtf8(picture), place.size()), place,
                             parent);
}

}  // namespace

GruppoWindow::GruppoWindow(Pump& pump) : ScreenWindow(pump, Window::gruppo) {
    setObjectName(QStringLiteral("gruppo"));
    make_fixed_window(this, QStringLiteral("Formazione gruppo"), {639, 599}, false);
    paint_background(this, QColor(128, 128, 255));
    setFont(sans_font(11));

    QWidget* statistics = make_frame(this, {0, 0, 209, 545}, "Statistiche di base");
    build_statistics(statistics);
    build_choices();
    make_frame(this, {432, 0, 201, 233}, "Talenti e caratteristiche speciali");
    build_inventory(make_frame(this, {216, 240, 417, 305}, "Inventario ed equipaggiamento"));

    // The buttons that stand inside the statistics frame belong to it.
    for (const Element& e : elements()) {
        if (e.screen != Window::gruppo) continue;
        const bool inside = statistics->geometry().contains(element_place(e));
        element_button(e, inside ? statistics : this, sans_font(11));
    }
}

void GruppoWindow::build_statistics(QWidget* frame) {
    const QFont font = sans_font(11);
    auto text = [&](QRect place, const char* caption) {
        return make_label(frame, place, QString::fromUtf8(caption), font);
    };
    auto value = [&](QRect place, const char* name) {
        QLabel* l = make_label(frame, place, QString(), font);
        l->setObjectName(QString::fromUtf8(name));
        return l;
    };

    text({8, 24, 49, 17}, "Nome :");
    Text1_ = new QLineEdit(frame);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setGeometry(64, 20, 137, 21);
    connect(Text1_, &QLineEdit::textEdited, this,
            [this](const QString& t) { pump_.submit(Command::type(t.toStdString())); });

    text({8, 56, 25, 17}, "HP");
    lab_hp_ = value({40, 56, 49, 17}, "lab_hp");
    text({104, 56, 25, 17}, "MP");
    lab_mp_ = value({136, 56, 49, 17}, "lab_mp");

    make_icon(frame, {8, 80, 32, 32}, "Picture19")->setToolTip(wrap_words(kTipFisica));
    text({48, 88, 105, 17}, "Difesa Fisica");
    lab_dif_fis_ = value({160, 88, 41, 17}, "lab_dif_fis");
    make_icon(frame, {8, 120, 32, 32}, "Picture21")->setToolTip(wrap_words(kTipMagica));
    text({48, 128, 105, 17}, "Difesa Magica");
    lab_dif_mag_ = value({160, 128, 41, 17}, "lab_dif_mag");

    make_icon(frame, {8, 160, 32, 32}, "Picture2");
    text({48, 168, 145, 17}, "Attacco fisico");
    make_icon(frame, {8, 200, 32, 32}, "Picture8");
    text({48, 208, 145, 17}, "Attacco magico");

    text({8, 256, 129, 17}, "Punti disponibili  :");
    PuntiLabel_ = value({144, 256, 41, 17}, "PuntiLabel");

    for (int i = 0; i < 5; ++i) {
        const int y = 288 + 40 * i;
        text({8, y + 4, 89, 17}, kStatNames[i]);
        StatV_[i] = make_label(frame, {136, y + 4, 25, 17}, QStringLiteral("1"), font,
                               Qt::AlignHCenter | Qt::AlignTop);
        StatV_[i]->setObjectName(QStringLiteral("StatV%1").arg(i));
    }
}

void GruppoWindow::build_choices() {
    QWidget* race = make_frame(this, {216, 0, 209, 89}, "Razza del mago");
    const char* races[] = {"Umano - 100HP 50MP", "Elfo - 80HP 70MP", "Goblin - 120HP 30MP"};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(races[i]), race);
        option->setGeometry(8, 20 + 22 * i, 193, 17);
        option->setFocusPolicy(Qt::NoFocus);
        option->setChecked(i == 2);
    }

    QWidget* classes = make_frame(this, {216, 96, 209, 137}, "Classe");
    const char* names[] = {"Mago del Fuoco",   "Mago del Cielo",  "Mago dell'Acqua",
                           "Mago della Terra", "Mago dell'Etere", "Mago dell'illusione",
                           "Mago dell'Ombra"};
    for (int i = 0; i < 7; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(names[i]), classes);
        option->setGeometry(8, 18 + 16 * i, 193, 16);
        option->setFocusPolicy(Qt::NoFocus);
    }
}

void GruppoWindow::build_inventory(QWidget* frame) {
    const QFont font = sans_font(11);
    make_label(frame, {8, 20, 113, 17}, QStringLiteral("Inventario"), font);
    for (int k = 0; k < 3; ++k) {
        const int top = 40 + 88 * k;
        make_label(frame, {8, top + 24, 73, 17}, QString::fromUtf8(kSlots[k].title), font);
        make_button(frame, {88, top + 20, 25, 25}, QStringLiteral("<"), font);
        make_icon(frame, {120, top, 64, 64}, kSlots[k].picture);
        make_button(frame, {192, top + 20, 25, 25}, QStringLiteral(">"), font);
        make_label(frame, {228, top + 24, 181, 17}, QString::fromUtf8(kSlots[k].item), font);
    }
}

void GruppoWindow::refresh(const Gruppo& g) {
    if (Text1_->text() != qstr(g.Text1)) Text1_->setText(qstr(g.Text1));
    set_text(lab_hp_, qstr(g.lab_hp));
    set_text(lab_mp_, qstr(g.lab_mp));
    set_text(lab_dif_fis_, qstr(g.lab_dif_fis));
    set_text(lab_dif_mag_, qstr(g.lab_dif_mag));
    set_text(PuntiLabel_, qstr(g.PuntiLabel));
    for (int i = 0; i < 5; ++i) set_text(StatV_[i], qstr(g.StatV[i]));
}

}  // namespace zv::qt
