// The language of the game's texts: Italian, the game's own, or English. The
// choice made on the command line is remembered in the game's settings and
// holds for the next games; the system's language plays no part.
#pragma once

#include <QString>
#include <optional>

namespace zv::qt {

// The language to use: `asked` when given (and then remembered), otherwise the
// one remembered, otherwise Italian. A setting that cannot be written is said
// on standard error in one line.
QString choose_language(const std::optional<QString>& asked);

// Shows the game's texts in `code` ("it" or "en") from now on; Italian needs
// no translation. Returns false when the translation cannot be loaded.
bool use_language(const QString& code);

}  // namespace zv::qt
