// What the command lines of vesk and vesk-drive can set.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vesk {

struct ClientSettings;

struct Settings {
    static constexpr const char* kDefaultAccountService = "http://127.0.0.1:5080";

    std::string accountService;  // an address without a closing "/"; "" when none was given
    std::string home;            // the folder of preferences and screenshots; "" when none was given
    int width = 0, height = 0;   // pixels; 0 when none were given
    bool accountMode = false;
    std::string channel = "default";  // these two are what the desktop channel reports
    std::string user = "player";
    std::optional<std::string> guildPassword;

    ClientSettings forClient() const;
};

// What only vesk-drive takes.
struct DriveSettings : Settings {
    enum class Mode { Commands, Gallery, Monkey };

    std::uint64_t seed = 1;
    std::optional<std::int64_t> timeMs;
    std::string assetFolder;  // the shipped assets when empty

    Mode mode = Mode::Commands;
    std::string galleryFolder, galleryPrefix, sheetFile;
    int galleryPart = 1, galleryParts = 1;  // the pictures numbered part, part + parts ... from 1
    int monkeySteps = 0;
    bool faults = false;
};

// These give the exit code when the program is to end at once: after --help, or after one line about a bad value.
std::optional<int> readCommandLine(int argc, const char* const* argv, Settings& settings);
std::optional<int> readCommandLine(int argc, const char* const* argv, DriveSettings& settings);

// $XDG_DATA_HOME/vesk, or its usual place under the user's home.
std::string defaultHome();

}  // namespace vesk
