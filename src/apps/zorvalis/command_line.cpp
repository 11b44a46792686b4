#include "apps/zorvalis/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <charconv>
#include <iostream>

#include "platform/version.h"
#include "qt/invitation.h"

namespace zv::app {
namespace {

// A whole number written in digits alone, with an optional leading minus.
std::optional<int64_t> whole(const QString& text) {
    const std::string s = text.toStdString();
    const bool negative = !s.empty() && s.front() == '-';
    const char* first = s.data() + (negative ? 1 : 0);
    const char* last = s.data() + s.size();
    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(first, last, magnitude);
    if (first == last || error != std::errc() || end != last) return std::nullopt;
    if (magnitude > (negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1)) return std::nullopt;
    return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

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
        QStringLiteral("Shows every window N times larger (1 to %1), each pixel as an N by N "
                       "block. Default: $ZORVALIS_SCALE, or the largest scale whose window "
                       "fits in 90% of the screen.")
            .arg(kMaxScale),
        QStringLiteral("N"));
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
    const QCommandLineOption host(
        QStringLiteral("host"),
        QStringLiteral("Starts an online match as team 1 and shows its invitation code. Give "
                       "the broker as mqtt://HOST[:PORT] or mqtts://HOST[:PORT] after it; "
                       "without one a private mosquitto starts on this machine."));
    const QCommandLineOption join(QStringLiteral("join"),
                                  QStringLiteral("Joins the online match of the invitation "
                                                 "CODE as team 2 (again after a drop, too)."),
                                  QStringLiteral("CODE"));
    for (const auto* o :
         {&help, &version, &seed, &scale, &record, &dump, &replay, &computer, &host, &join})
        parser.addOption(*o);

    const auto mistake = [&err](const QString& what) {
        err << "zorvalis: " << what.toStdString() << " See 'zorvalis --help'.\n";
        return ParsedCommandLine(2);
    };
    if (!parser.parse(arguments)) return mistake(parser.errorText());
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
    if (options.host && parser.isSet(join))
        return mistake(QStringLiteral("--host and --join exclude each other."));
    if ((options.host || parser.isSet(join)) && parser.isSet(replay))
        return mistake(QStringLiteral("--replay plays alone, not online."));
    if (parser.isSet(join) && parser.isSet(seed))
        return mistake(QStringLiteral("--seed is the host's choice."));

    if (parser.isSet(seed)) {
        const auto n = whole(parser.value(seed));
        if (!n) return mistake(QStringLiteral("--seed takes a whole number."));
        options.seed = static_cast<uint64_t>(*n);
    }
    // An empty ZORVALIS_SCALE counts as unset.
    const QString scale_text = parser.isSet(scale) ? parser.value(scale) : scale_variable;
    if (parser.isSet(scale) || !scale_text.isEmpty()) {
        options.scale = in_range(scale_text, 1, kMaxScale);
        if (!options.scale)
            return mistake(QStringLiteral("%1 takes a whole number from 1 to %2, not '%3'.")
                               .arg(parser.isSet(scale) ? QStringLiteral("--scale")
                                                        : QStringLiteral("ZORVALIS_SCALE"))
                               .arg(kMaxScale)
                               .arg(scale_text));
    }
    if (parser.isSet(computer)) {
        options.computer = in_range(parser.value(computer), 1, 2);
        if (!options.computer)
            return mistake(QStringLiteral("--computer takes the team 1 or 2, not '%1'.")
                               .arg(parser.value(computer)));
    }
    options.record = QFile::encodeName(parser.value(record)).toStdString();
    options.dump_on_exit = QFile::encodeName(parser.value(dump)).toStdString();
    options.replay = QFile::encodeName(parser.value(replay)).toStdString();
    return options;
}

ParsedCommandLine read_command_line(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // The help names the program as it was called; Qt takes that from an
    // application object, which must not see the game's options.
    int one = 1;
    const QCoreApplication reader(one, argv);
    return parse_command_line(arguments, qEnvironmentVariable("ZORVALIS_SCALE"), std::cout,
                              std::cerr);
}

}  // namespace zv::app
