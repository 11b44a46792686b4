/*
 * Makes picture buttons reachable by screen readers and builds the spoken texts of the battle
 * screen. install_accessibility registers a factory with Qt's accessibility system. Qt calls that
 * factory for the objects it needs an interface for, and the factory answers only for a
 * PictureButton, with a wrapper whose single press action runs the button's click handler.
 * accessible_name and board_description only produce text; both wizard lines in the board text
 * come from wizard_words.
 */
#include "qt/accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

#include "battle/schools.h"
#include "qt/game_texts.h"
#include "qt/help_window.h"
#include "qt/picture_button.h"
#include "screens/help_texts.h"

namespace zv::qt {
namespace {

class PictureButtonAccessible : public QAccessibleWidget {
  public:
    // Reports the button with the standard Button role, so readers offer to press it.
    explicit PictureButtonAccessible(PictureButton* button)
        : QAccessibleWidget(button, QAccessible::Button), button_(button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    // Any other action name is ignored, and so is a press on a button without a click handler.
    void doAction(const QString& action) override {
        if (action == pressAction() && button_->on_click) button_->on_click();
    }

  private:
    PictureButton* button_;
};

// Answering nullptr for every other object leaves it to Qt's other factories and its default
// interfaces.
QAccessibleInterface* picture_buttons(const QString&, QObject* object) {
    if (auto* button = dynamic_cast<PictureButton*>(object))
        return new PictureButtonAccessible(button);
    return nullptr;
}

// When school_of finds no school, the school part is left empty. Hit points and their maximum, and
// mana now, are cast to int, so any fraction is dropped.
QString wizard_words(const mago& w) {
    const School* school = school_of(w.classe);
    return QCoreApplication::translate("help",
                                       "%1, %2, squadra %3, punti vita %4 su %5, mana %6 su %7")
        .arg(QString::fromStdString(w.nome), school ? game_text(school->name) : QString(),
             QString::number(static_cast<int>(w.GIOCATORE)),
             QString::number(static_cast<int>(w.hp)), QString::number(static_cast<int>(w.HPMAX)),
             QString::number(static_cast<int>(w.mp)), QString::number(w.MPMAX));
}

}  // namespace

void install_accessibility() {
    QAccessible::installFactory(picture_buttons);
}

// Example: the tooltip "Palla di fuoco : danno" gives "Palla di fuoco". A tooltip without " : ",
// or one where it comes first (index 0), falls back to the picture's help name, and to the bare
// picture name when no note exists.
QString accessible_name(const QString& tooltip, const QString& picture) {
    const qsizetype colon = tooltip.indexOf(QLatin1String(" : "));
    if (colon > 0) return tooltip.left(colon).trimmed();
    const PictureNote* note = note_of(picture.toStdString());
    return note ? help_text(note->name) : picture;
}

QString board_description(const Battle& battle, std::optional<BoardCell> cursor) {
    // The wizard whose turn it is sits at the roster slot derived from battle.indice; it is named
    // only when its SELEZIONATO flag is set.
    const mago& current = battle.maghi[Battle::roster_slot(battle.indice)];
    QString words =
        current.SELEZIONATO
            ? QCoreApplication::translate("help", "Mago scelto: %1.").arg(wizard_words(current))
            : QCoreApplication::translate("help", "Nessun mago scelto.");
    if (cursor) {
        words +=
            QLatin1Char(' ') + QCoreApplication::translate("help", "Cursore: colonna %1, riga %2")
                                   .arg(cursor->column)
                                   .arg(cursor->row);
        // A slot value of 0 is read as an empty cell; any other value has the occupant described
        // through on_cell.
        const double slot = battle.occupante(cursor->column, cursor->row);
        words += slot == 0 ? QCoreApplication::translate("help", ", casella libera.")
                           : QStringLiteral(": %1.").arg(
                                 wizard_words(battle.on_cell(cursor->column, cursor->row)));
    }
    return words;
}

}  // namespace zv::qt
