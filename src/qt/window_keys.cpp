#include "qt/window_keys.h"

#include <QShortcut>
#include <array>

namespace zv::qt {
namespace {

const std::array kKeys{
    KeyHelp{QT_TRANSLATE_NOOP("help", "Frecce"),
            QT_TRANSLATE_NOOP("help",
                              "Spostano il cursore sul campo; il puntatore cambia come "
                              "sotto il mouse.")},
    KeyHelp{QT_TRANSLATE_NOOP("help", "Invio"),
            QT_TRANSLATE_NOOP("help", "Preme la casella sotto il cursore, come un clic.")},
    KeyHelp{"Tab", QT_TRANSLATE_NOOP("help", "Sceglie il prossimo tuo mago che può ancora agire.")},
    KeyHelp{"Esc", QT_TRANSLATE_NOOP("help", "Annulla l'azione armata, come premere il mago.")},
    KeyHelp{"Q", QT_TRANSLATE_NOOP("help", "Attacco fisico")},
    KeyHelp{"W", QT_TRANSLATE_NOOP("help", "Posizione difensiva")},
    KeyHelp{"E", QT_TRANSLATE_NOOP("help", "Scatto")},
    KeyHelp{"R", QT_TRANSLATE_NOOP("help", "Accumulazione (Carica)")},
    KeyHelp{"A", QT_TRANSLATE_NOOP("help", "Meditazione")},
    KeyHelp{"S", QT_TRANSLATE_NOOP("help", "Spinta")},
    KeyHelp{"D", QT_TRANSLATE_NOOP("help", "Attacco magico di base")},
    KeyHelp{"F", QT_TRANSLATE_NOOP("help", "Scudo Magico")},
    KeyHelp{"1 2 3", QT_TRANSLATE_NOOP("help", "Le tre magie del mago, da sinistra a destra.")},
    KeyHelp{"P", QT_TRANSLATE_NOOP("help", "Passa turno")},
    KeyHelp{"Ctrl+Z", QT_TRANSLATE_NOOP("help",
                                        "Annulla l'ultima camminata (regole della "
                                        "partita).")},
    KeyHelp{"L", QT_TRANSLATE_NOOP("help",
                                   "Apre o chiude la cronaca della battaglia (regole della "
                                   "partita).")},
    KeyHelp{"F1", QT_TRANSLATE_NOOP("help", "Apre questo aiuto.")},
    KeyHelp{"F11", QT_TRANSLATE_NOOP("help", "Schermo intero sì o no.")},
};

}  // namespace

std::span<const KeyHelp> key_help() {
    return kKeys;
}

WindowKeys::WindowKeys(QWidget* livello, FullScreen& full_screen) : help_(livello) {
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), livello);
    QObject::connect(f1, &QShortcut::activated, livello, [this] { help_.open(); });
    auto* f11 = new QShortcut(QKeySequence(Qt::Key_F11), livello);
    QObject::connect(f11, &QShortcut::activated, livello, [&full_screen] { full_screen.toggle(); });
}

}  // namespace zv::qt
