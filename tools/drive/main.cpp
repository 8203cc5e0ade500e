#include <iostream>

#include "base/Text.h"
#include "drive/Commands.h"
#include "drive/Gallery.h"

namespace vesk {
namespace {

void answerCommands(const DriveSettings& settings) {
    Driver driver({.settings = settings});
    for (std::string line; std::getline(std::cin, line);) {
        if (!trim(line).empty()) std::cout << runCommand(driver, line).dump() << std::endl;
    }
}

bool run(const DriveSettings& settings) {
    if (settings.mode == DriveSettings::Mode::Gallery) return gallery::save(gallery::allEntries(), settings);
    answerCommands(settings);
    return true;
}

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) {
    vesk::DriveSettings settings;
    if (const auto exitCode = vesk::readCommandLine(argc, argv, settings)) return *exitCode;
    try {
        return vesk::run(settings) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::cerr << "vesk-drive: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
