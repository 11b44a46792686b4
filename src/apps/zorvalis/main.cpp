// Zorvalis: the battle screen in a window, driven by the mouse and the clock.
#include <QApplication>
#include <exception>
#include <filesystem>
#include <iostream>

#include "apps/zorvalis/command_line.h"
#include "apps/zorvalis/window_scale.h"
#include "computer/computer.h"
#include "platform/version.h"
#include "qt/accessibility.h"
#include "qt/asset_path.h"
#include "qt/fit_to_screen.h"
#include "qt/full_screen.h"
#include "qt/language.h"
#include "qt/online_match.h"
#include "qt/private_broker.h"
#include "qt/qt_platform.h"
#include "qt/screens_view.h"
#include "qt/sheet_loader.h"
#include "qt/startup_checks.h"
#include "qt/startup_trace.h"
#include "qt/widget_kit.h"
#include "qt/window_keys.h"
#include "session/session_files.h"

namespace {

int play(int argc, char** argv) {
    zv::qt::startup_step("main");
    QCoreApplication::setOrganizationName(QStringLiteral("Zorvalis"));
    QCoreApplication::setApplicationName(QStringLiteral("Zorvalis"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(zv::kVersion));
    // The command line is read before any Qt application exists. Status 0 after help or version,
    // or 2 after a mistake, ends the program at once.
    const zv::app::ParsedCommandLine parsed = zv::app::read_command_line(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const zv::app::Options& options = std::get<zv::app::Options>(parsed);
    zv::qt::startup_step("command_line");
    // Every file is opened or refused before the window opens.
    auto opened = zv::open_session_files({options.record, options.dump_on_exit, options.replay});
    if (const auto* error = std::get_if<std::string>(&opened)) {
        std::cerr << "zorvalis: " << *error << "\n";
        return 2;
    }
    zv::OpenedFiles& files = std::get<zv::OpenedFiles>(opened);

    // Without a display, one sentence and status 1 in place of Qt's abort.
    zv::qt::begin_display_watch();
    // Qt sees no arguments: the game's options are read above.
    int qt_argc = 1;
    QString refusal;
    zv::qt::WindowScales scales;
    // An empty result means the scale asked for does not fit the screen, and refusal then holds
    // the reason.
    const auto app = zv::app::start_application(options.scale, options.full_screen, qt_argc, argv,
                                                refusal, scales);
    zv::qt::end_display_watch();
    if (!app) {
        std::cerr << "zorvalis: " << refusal.toStdString() << "\n";
        return 2;
    }
    zv::qt::startup_step("application");
    const QString language = zv::qt::choose_language(options.language);
    // A language without texts only warns; the game goes on in Italian.
    if (!zv::qt::use_language(language))
        std::cerr << "zorvalis: no texts in '" << language.toStdString()
                  << "'; the game speaks Italian\n";
    // Ends with status 1 when colour_depth_supported says no, before any window is built.
    if (!zv::qt::colour_depth_supported()) return 1;
    zv::qt::use_sans_by_default();
    zv::qt::install_accessibility();

    zv::qt::QtPlatform platform;
    platform.when_silent(
        [] { std::cerr << "zorvalis: no sound device; the game plays silently\n"; });
    // A missing data folder is reported but does not stop the game.
    for (const char* folder : {"Audio", "Mouse"})
        if (!std::filesystem::is_directory(zv::qt::data_folder() / folder))
            std::cerr << "zorvalis: missing folder " << folder << " in " << zv::qt::data_folder()
                      << "\n";
    zv::qt::startup_step("platform");
    zv::qt::load_sheets(platform);
    zv::qt::startup_step("sheets");
    zv::SessionSetup setup;
    setup.replay = std::move(files.replay);
    if (options.computer)
        setup.opponent = std::make_unique<zv::computer::Computer>(*options.computer, options.level);
    // setup.record points into files. files is declared before session, so it is destroyed after
    // the session that writes through that pointer.
    if (files.record) setup.record = &files.record->stream();
    setup.record_name = options.record;
    setup.dump_on_exit = options.dump_on_exit;
    setup.match = options.match;
    setup.errors = &std::cerr;
    // Online both games play by the match rules, each player its own team only.
    const bool online = options.host || !options.join.isEmpty();
    // team is used only online: 1 for the host, 2 for the guest.
    const int team = options.host ? 1 : 2;
    if (online) {
        setup.match = true;
        setup.player_team = team;
    }
    zv::Session session(platform, std::move(setup));
    zv::qt::Screens screens(session, platform);
    platform.attach(screens);
    zv::qt::startup_step("windows");

    // private_broker is declared before match, so it is destroyed after match.
    zv::qt::PrivateBroker private_broker;
    std::unique_ptr<zv::qt::OnlineMatch> match;
    std::optional<uint64_t> seed = options.seed;
    if (online) {
        std::optional<zv::qt::Invitation> invitation = zv::qt::Invitation::read(options.join);
        if (options.host) {
            QString why;
            // Without a broker on the command line, a private one is started here, and only that
            // path fills why. A given address was already checked while reading the command line.
            const auto broker = options.broker.isEmpty()
                                    ? private_broker.start(&why)
                                    : zv::qt::BrokerAddress::read(options.broker);
            if (!broker) {
                std::cerr << "zorvalis: " << why.toStdString() << "\n";
                return 1;
            }
            invitation = zv::qt::Invitation::create(*broker);
            // std::endl flushes, so the code reaches a reader of standard output at once.
            std::cout << "invitation: " << invitation->code().toStdString() << std::endl;
        }
        match = std::make_unique<zv::qt::OnlineMatch>(session, *invitation, team, options.record);
        match->open(options.host);
        if (!options.host) {
            // The guest takes the host's seed, so both sides build the same battle. Without an
            // answer within the wait, the game ends with status 1.
            seed = match->wait_for_seed(60000);
            if (!seed) {
                std::cerr << "zorvalis: no answer from the host of the match\n";
                return 1;
            }
        }
    }
    session.start(seed);
    // The host sends session.seed() rather than options.seed, so a battle seeded from the time of
    // day is sent as well.
    if (match && options.host) match->set_seed(session.seed());
    screens.refresh();
    // Only a screen smaller than the window at scale 1 scrolls it; a scale asked
    // for is refused above when it does not fit.
    const zv::qt::FitToScreen fit(screens.livello());
    zv::qt::FullScreen full_screen(screens.livello(), scales);
    const zv::qt::WindowKeys window_keys(screens.livello(), full_screen);
    // Full screen is switched on through the same object that the window keys were given.
    if (options.full_screen) full_screen.toggle();
    screens.pump().start();
    zv::qt::startup_step("battle");
    if (match) match->begin(screens.pump());
    const int status = QApplication::exec();
    // A clean exit of the event loop still ends with status 1 when the session failed.
    return status == 0 && session.failed() ? 1 : status;
}

}  // namespace

// Whatever escapes the game (a file it cannot write, memory it cannot have)
// ends it with one line and status 1.
int main(int argc, char** argv) {
    try {
        return play(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "zorvalis: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "zorvalis: an unexpected error ended the game\n";
    }
    return 1;
}
