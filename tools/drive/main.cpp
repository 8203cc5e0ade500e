/*
 * Reads the settings from the command line and runs one of three modes: saving the gallery,
 * playing at random, or answering commands from standard input. The last two write JSON to
 * standard output and leave standard error for problems. The chosen mode's success flag becomes
 * the exit code, and a standard exception also ends in failure.
 */
#include <iostream>

#include "base/Log.h"
#include "base/Text.h"
#include "drive/Commands.h"
#include "drive/Gallery.h"
#include "drive/Monkey.h"

namespace vesk {
namespace {

// One driver serves the whole input, so what a command does to it is still there for the next.
void answerCommands(const DriveSettings& settings) {
    Driver driver({.settings = settings});
    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines get no reply. The flush in endl matters to a caller on a pipe that waits for
        // each reply before sending more.
        if (!trim(line).empty()) std::cout << runCommand(driver, line).dump() << std::endl;
    }
}

bool runGallery(const DriveSettings& settings) {
    // The requests of a hundred logins would bury the lines that matter.
    log::redirect([](log::Level level, std::string_view line) {
        if (level != log::Level::Info) std::cerr << line << '\n';
    });
    return gallery::save(gallery::allEntries(), settings);
}

bool runMonkey(const DriveSettings& settings) {
    Driver driver({.settings = settings});
    const MonkeyReport report = playAtRandom(driver, settings.monkeySteps, settings.faults);
    // The summary carries only the number of problems, while their texts go to standard error. Two
    // problems give ok false and problems 2.
    const Json summary = Json::object({{"ok", report.problems.empty()},
                                       {"scenes", Json::arrayOf(report.scenes)},
                                       {"endpoints", Json::arrayOf(report.endpoints)},
                                       {"problems", report.problems.size()}});
    for (const std::string& problem : report.problems) std::cerr << problem << '\n';
    std::cout << summary.dump() << '\n';
    return report.problems.empty();
}

// Any mode other than the two tested falls through to the command loop, which counts as success
// once input ends.
bool run(const DriveSettings& settings) {
    if (settings.mode == DriveSettings::Mode::Gallery) return runGallery(settings);
    if (settings.mode == DriveSettings::Mode::Monkey) return runMonkey(settings);
    answerCommands(settings);
    return true;
}

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) {
    vesk::log::surviveClosedPipes();
    vesk::DriveSettings settings;
    // The test is for presence, not value, so an exit code of 0 also stops here before a driver is
    // made.
    if (const auto exitCode = vesk::readCommandLine(argc, argv, settings)) return *exitCode;
    try {
        return vesk::run(settings) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::cerr << "vesk-drive: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
