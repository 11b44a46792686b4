// Zorvalis: the battle screen in a window, driven by the mouse and the clock.
#include <QApplication>
#include <exception>
#include <filesystem>
#include <iostream>

#include "apps/zorvalis/command_line.h"
#include "apps/zorvalis/window_scale.h"
#include "platform/version.h"
#include "qt/asset_path.h"
#include "qt/fit_to_screen.h"
#include "qt/online_match.h"
#include "qt/private_broker.h"
#include "qt/pump.h"
#include "qt/qt_platform.h"
#include "qt/screens_view.h"
#include "qt/session.h"
#include "qt/sheet_loader.h"
#include "qt/startup_checks.h"
#include "qt/startup_trace.h"
#include "qt/widget_kit.h"
#include "screens/program.h"

namespace {

int play(int argc, char** argv) {
    zv::qt::startup_step("main");
    QCoreApplication::setApplicationName(QStringLiteral("Zorvalis"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(zv::kVersion));
    const zv::app::ParsedCommandLine parsed = zv::app::read_command_line(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const zv::app::Options& options = std::get<zv::app::Options>(parsed);
    zv::qt::startup_step("command_line");

    // Without a display, one sentence and status 1 in place of Qt's abort.
    zv::qt::begin_display_watch();
    // Qt sees no arguments: the game's options are read above.
    int qt_argc = 1;
    const auto app = zv::app::start_application(options.scale, qt_argc, argv);
    zv::qt::startup_step("application");
    zv::qt::end_display_watch();
    if (!zv::qt::colour_depth_supported()) return 1;
    zv::qt::use_sans_by_default();

    zv::qt::QtPlatform platform;
    platform.when_silent(
        [] { std::cerr << "zorvalis: no sound device; the game plays silently\n"; });
    for (const char* folder : {"Audio", "Mouse"})
        if (!std::filesystem::is_directory(zv::qt::data_folder() / folder))
            std::cerr << "zorvalis: missing folder " << folder << " in " << zv::qt::data_folder()
                      << "\n";
    const bool online = options.host || !options.join.isEmpty();
    // Online, the computer plays this side through the match's own turns.
    auto opened = zv::qt::Session::open({options.record, options.dump_on_exit, options.replay,
                                         online ? std::nullopt : options.computer});
    if (const auto* error = std::get_if<std::string>(&opened)) {
        std::cerr << "zorvalis: " << *error << "\n";
        return 2;
    }
    zv::qt::Session& session = *std::get<std::unique_ptr<zv::qt::Session>>(opened);
    zv::qt::startup_step("platform");
    zv::qt::load_sheets(platform);
    zv::qt::startup_step("sheets");
    zv::Program program(platform);
    zv::qt::Screens screens(program, platform);
    platform.attach(screens);
    zv::qt::startup_step("windows");

    zv::qt::PrivateBroker private_broker;
    std::unique_ptr<zv::qt::OnlineMatch> match;
    uint64_t seed = session.seed(options.seed, platform);
    if (online) {
        std::optional<zv::qt::Invitation> invitation = zv::qt::Invitation::read(options.join);
        if (options.host) {
            QString why;
            const auto broker = options.broker.isEmpty()
                                    ? private_broker.start(&why)
                                    : zv::qt::BrokerAddress::read(options.broker);
            if (!broker) {
                std::cerr << "zorvalis: " << why.toStdString() << "\n";
                return 1;
            }
            invitation = zv::qt::Invitation::create(*broker);
            std::cout << "invitation: " << invitation->code().toStdString() << std::endl;
        }
        match = std::make_unique<zv::qt::OnlineMatch>(
            screens.dispatcher(), *invitation, options.host ? 1 : 2,
            zv::qt::OnlineOptions{options.computer, options.record});
        match->open(options.host);
        if (options.host) {
            match->set_seed(seed);
        } else if (const auto told = match->wait_for_seed(60000)) {
            seed = *told;
        } else {
            std::cerr << "zorvalis: no answer from the host of the match\n";
            return 1;
        }
    }
    program.start(seed);
    screens.refresh();
    const zv::qt::FitToScreen fit(screens.livello());
    zv::qt::Pump pump(program, screens);
    pump.start();
    zv::qt::startup_step("battle");
    session.start(screens, pump, seed);
    if (match) match->begin(screens, pump);
    return QApplication::exec();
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
