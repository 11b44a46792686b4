/*
 * Turns the program's arguments into Options or an exit status. read_command_line first turns each
 * argv entry into a QString, carrying every byte that is not valid UTF-8 as a lone surrogate.
 * parse_command_line then runs QCommandLineParser and checks the options against each other in a
 * fixed order, stopping at the first mistake with status 2. raw turns file names back into their
 * bytes, so a path that is not UTF-8 reaches the file system unchanged. Whole numbers go through
 * whole, which accepts only plain digits with an optional minus.
 */
#include "apps/zorvalis/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <charconv>
#include <iostream>

#include "apps/zorvalis/window_scale.h"
#include "commands/script_reader.h"
#include "commands/script_text.h"
#include "platform/version.h"
#include "qt/invitation.h"

namespace zv::app {
namespace {

// A byte outside UTF-8 text stands in a QString as a lone low surrogate
// U+DC80 to U+DCFF, so that a file name comes back byte for byte.
constexpr char16_t kRawByte = 0xDC00;

// The bytes of an argument as given.
std::string raw(const QString& text) {
    // Each character from U+DC80 to U+DCFF becomes the byte it carries: for example U+DCE9 gives
    // 0xE9. Every other character is encoded again as UTF-8.
    std::string out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= kRawByte + 0x80 && c <= kRawByte + 0xFF) {
            out += static_cast<char>(c - kRawByte);
            continue;
        }
        // A high surrogate is converted together with the character after it, so the pair is
        // encoded as one code point. At the end of the text it is converted alone.
        const qsizetype n = QChar::isHighSurrogate(c) && i + 1 < text.size() ? 2 : 1;
        out += text.mid(i, n).toStdString();
        i += n - 1;
    }
    return out;
}

QString argument(std::string_view bytes) {
    QString out;
    while (!bytes.empty()) {
        const size_t n = utf8_sequence(bytes);
        // A zero length means the bytes at the front do not start a sequence that utf8_sequence
        // accepts. Only that first byte is carried, as U+DC00 plus its value, and the scan goes on
        // with the next byte.
        if (n == 0) {
            out += QChar(static_cast<char16_t>(kRawByte + static_cast<unsigned char>(bytes[0])));
            bytes.remove_prefix(1);
        } else {
            out += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(n));
            bytes.remove_prefix(n);
        }
    }
    return out;
}

// A whole number written in digits alone, with an optional leading minus.
std::optional<int64_t> whole(const QString& text) {
    const std::string s = text.toStdString();
    const bool negative = !s.empty() && s.front() == '-';
    const char* first = s.data() + (negative ? 1 : 0);
    const char* last = s.data() + s.size();
    uint64_t magnitude = 0;
    // from_chars into an unsigned type accepts no sign, so a second minus, a plus sign or a
    // leading space fails here. first == last refuses an empty text and a lone minus, and end !=
    // last refuses trailing characters.
    const auto [end, error] = std::from_chars(first, last, magnitude);
    if (first == last || error != std::errc() || end != last) return std::nullopt;
    // The negative side may reach 2^63, one more than the positive side. "-9223372036854775808"
    // gives a magnitude of 2^63; 0 - magnitude wraps to 2^63 as unsigned, which converts to -2^63.
    if (magnitude > (negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1)) return std::nullopt;
    return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

// Refuses any text that whole refuses, and any number outside low to high inclusive: "3" with 1
// and 2 gives nothing.
std::optional<int> in_range(const QString& text, int low, int high) {
    const auto n = whole(text);
    if (!n || *n < low || *n > high) return std::nullopt;
    return static_cast<int>(*n);
}

}  // namespace

ParsedCommandLine parse_command_line(const QStringList& arguments, const QString& scale_variable,
                                     std::ostream& out, std::ostream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Zorvalis, a hot-seat tactics game: two players, four wizards each, one board."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and exits."));
    const QCommandLineOption seed(
        QStringLiteral("seed"),
        QStringLiteral("Builds the battle from the whole number N instead of the time of day: "
                       "the same N gives the same board, as the scenario runner's `seed N`."),
        QStringLiteral("N"));
    const QCommandLineOption scale(
        QStringLiteral("scale"),
        QStringLiteral("Shows every window N times larger: 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4, "
                       "5, 6, 7 or 8. Default: $ZORVALIS_SCALE, or the largest scale whose "
                       "window fits in 90% of the screen."),
        QStringLiteral("N"));
    const QCommandLineOption full_screen(
        QStringLiteral("fullscreen"),
        QStringLiteral("Fills the screen: the battle window as high as the screen, centred on "
                       "black. F11 switches in and out of it."));
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral("Shows the game's texts in CODE: it (Italian, the default) or en "
                       "(English). The game remembers the choice."),
        QStringLiteral("CODE"));
    const QCommandLineOption record(
        QStringLiteral("record"),
        QStringLiteral("Writes the battle, as it is played, to FILE as a script that "
                       "zorvalis-script replays to the same state."),
        QStringLiteral("FILE"));
    const QCommandLineOption dump(
        QStringLiteral("dump-on-exit"),
        QStringLiteral("Writes the whole state of the battle to FILE as JSON when the game "
                       "ends, as zorvalis-script's `dump` prints it."),
        QStringLiteral("FILE"));
    const QCommandLineOption replay(
        QStringLiteral("replay"), QStringLiteral("Plays the recording in FILE back in the window."),
        QStringLiteral("FILE"));
    const QCommandLineOption computer(
        QStringLiteral("computer"),
        QStringLiteral("The computer plays team TEAM (1 or 2) against the player."),
        QStringLiteral("TEAM"));
    const QCommandLineOption match(
        QStringLiteral("match"),
        QStringLiteral("Plays by the match rules: team 1 first, each side commands only its "
                       "own wizards in its turn, and the side that keeps a wizard on the board "
                       "wins. Always on with --computer."));
    const QCommandLineOption level(
        QStringLiteral("level"),
        QStringLiteral("How well the computer plays, from 1 (gently) to 3 (it plans each turn "
                       "against your best answer). Default: %1.")
            .arg(computer::kDefaultLevel),
        QStringLiteral("LEVEL"));
    const QCommandLineOption host(
        QStringLiteral("host"),
        QStringLiteral("Starts an online match as team 1 and shows its invitation code. Give "
                       "the broker as mqtt://HOST[:PORT] or mqtts://HOST[:PORT] after it; "
                       "without one a private mosquitto starts on this machine."));
    const QCommandLineOption join(QStringLiteral("join"),
                                  QStringLiteral("Joins the online match of the invitation "
                                                 "CODE as team 2 (again after a drop, too)."),
                                  QStringLiteral("CODE"));
    // QCommandLineParser lists the options in its help in the order they are added here.
    for (const auto* o : {&help, &version, &seed, &scale, &full_screen, &language, &record, &dump,
                          &replay, &computer, &level, &match, &host, &join})
        parser.addOption(*o);

    // Prefixes the message with the program's name and returns status 2 as the int side of the
    // variant.
    const auto mistake = [&err](const QString& what) {
        err << "zorvalis: " << what.toStdString() << " See 'zorvalis --help'.\n";
        return ParsedCommandLine(2);
    };
    if (!parser.parse(arguments)) return mistake(parser.errorText());
    // Help is checked before version, so asking for both prints only the help.
    if (parser.isSet(help)) {
        out << parser.helpText().toStdString();
        return 0;
    }
    if (parser.isSet(version)) {
        out << "Zorvalis " << kVersion << '\n';
        return 0;
    }
    Options options;
    QStringList positional = parser.positionalArguments();
    options.host = parser.isSet(host);
    // Only --host takes a positional argument, the broker. With more than one, the next is refused
    // below as unexpected.
    if (options.host && !positional.isEmpty()) {
        options.broker = positional.takeFirst();
        if (!zv::qt::BrokerAddress::read(options.broker))
            return mistake(QStringLiteral("--host takes mqtt://HOST[:PORT] or "
                                          "mqtts://HOST[:PORT], not '%1'.")
                               .arg(options.broker));
    }
    if (!positional.isEmpty())
        return mistake(QStringLiteral("unexpected argument '%1'.").arg(positional.constFirst()));
    if (parser.isSet(join)) {
        options.join = parser.value(join);
        if (!zv::qt::Invitation::read(options.join))
            return mistake(
                QStringLiteral("--join takes an invitation code, not '%1'.").arg(options.join));
    }
    // The join code is checked before this exclusion, so --host with a bad code reports the code.
    if (options.host && parser.isSet(join))
        return mistake(QStringLiteral("--host and --join exclude each other."));
    if ((options.host || parser.isSet(join)) && parser.isSet(replay))
        return mistake(QStringLiteral("--replay plays alone, not online."));
    if (parser.isSet(join) && parser.isSet(seed))
        return mistake(QStringLiteral("--seed is the host's choice."));

    if (parser.isSet(seed)) {
        options.seed = parse_seed(parser.value(seed).toStdString());
        if (!options.seed)
            return mistake(QStringLiteral("--seed takes a whole number from -2^63 to 2^64 - 1."));
    }
    // An empty ZORVALIS_SCALE counts as unset.
    const QString scale_text = parser.isSet(scale) ? parser.value(scale) : scale_variable;
    // An explicit --scale is checked even when its value is empty, so "--scale=" is refused rather
    // than ignored.
    if (parser.isSet(scale) || !scale_text.isEmpty()) {
        options.scale = scale_step(scale_text);
        // The message names whichever source the text came from.
        if (!options.scale)
            return mistake(QStringLiteral("%1 takes 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4, 5, 6, 7 "
                                          "or 8, not '%2'.")
                               .arg(parser.isSet(scale) ? QStringLiteral("--scale")
                                                        : QStringLiteral("ZORVALIS_SCALE"))
                               .arg(scale_text));
    }
    options.full_screen = parser.isSet(full_screen);
    if (parser.isSet(language)) {
        const QString code = parser.value(language);
        // Only the exact lower-case codes pass, so "EN" is refused.
        if (code != QLatin1String("it") && code != QLatin1String("en"))
            return mistake(QStringLiteral("--language takes it or en, not '%1'.").arg(code));
        options.language = code;
    }
    if (parser.isSet(computer)) {
        // Text that whole refuses, or a number other than 1 or 2, leaves computer empty and is
        // refused.
        options.computer = in_range(parser.value(computer), 1, 2);
        if (!options.computer)
            return mistake(QStringLiteral("--computer takes the team 1 or 2, not '%1'.")
                               .arg(parser.value(computer)));
    }
    if (parser.isSet(level)) {
        // Because computer is read first, --level is refused without --computer wherever it stands
        // on the command line.
        if (!options.computer) return mistake(QStringLiteral("--level needs --computer."));
        const auto n =
            in_range(parser.value(level), computer::kLowestLevel, computer::kHighestLevel);
        if (!n)
            return mistake(
                QStringLiteral("--level takes 1, 2 or 3, not '%1'.").arg(parser.value(level)));
        options.level = *n;
    }
    // Online, the computer may play only this side's team: 1 when hosting, 2 when joining.
    // options.join is non-empty only when --join was given and accepted.
    if (options.computer && (options.host || !options.join.isEmpty()) &&
        *options.computer != (options.host ? 1 : 2))
        return mistake(QStringLiteral("--computer plays this side's team online: %1.")
                           .arg(options.host ? 1 : 2));
    options.match = parser.isSet(match);
    // The three file options share one check. The value is turned back into its bytes, and an
    // empty name is refused with the option's first name, such as dump-on-exit, in the message.
    for (const auto& [option, field] : {std::pair{&record, &options.record},
                                        {&dump, &options.dump_on_exit},
                                        {&replay, &options.replay}}) {
        if (!parser.isSet(*option)) continue;
        *field = raw(parser.value(*option));
        if (field->empty())
            return mistake(QStringLiteral("--%1 takes a file name.").arg(option->names().first()));
    }
    return options;
}

QStringList read_arguments(int argc, char** argv) {
    QStringList arguments;
    // argv[0] is converted too, because the parser takes the first entry as the program's name.
    for (int i = 0; i < argc; ++i) arguments << argument(argv[i]);
    return arguments;
}

ParsedCommandLine read_command_line(int argc, char** argv) {
    const QStringList arguments = read_arguments(argc, argv);
    // The help names the program as it was called; Qt takes that from an
    // application object, which must not see the game's options.
    int one = 1;
    // With one set to 1, the application sees only argv[0]. It is destroyed when this function
    // returns, before the game's own application is made.
    const QCoreApplication reader(one, argv);
    return parse_command_line(arguments, qEnvironmentVariable("ZORVALIS_SCALE"), std::cout,
                              std::cerr);
}

}  // namespace zv::app
