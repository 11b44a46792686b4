/*
 * Picks the language and installs its translation. choose_language reads the "language" setting,
 * or stores the asked one. use_language loads the compiled translation from the resources and
 * skips Italian, since the texts are already Italian.
 */
#include "qt/language.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>
#include <iostream>

namespace zv::qt {
namespace {

const QString kKey = QStringLiteral("language");

}  // namespace

QString choose_language(const std::optional<QString>& asked) {
    QSettings settings;
    if (!asked) return settings.value(kKey, QStringLiteral("it")).toString();
    // The setting is written only when it changes, so an unchanged choice leaves the settings file
    // untouched.
    if (settings.value(kKey).toString() != *asked) {
        settings.setValue(kKey, *asked);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            std::cerr << "zorvalis: the language cannot be remembered in "
                      << settings.fileName().toStdString() << "\n";
    }
    return *asked;
}

bool use_language(const QString& code) {
    if (code == QLatin1String("it")) return true;
    // The translator lives as long as the application.
    static QTranslator translator;
    if (!translator.load(QStringLiteral(":/i18n/zorvalis_%1.qm").arg(code))) return false;
    return QCoreApplication::installTranslator(&translator);
}

}  // namespace zv::qt
