#include "app/Settings.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "base/Text.h"
#include "frame/Client.h"

namespace vesk {
namespace {

constexpr int kUsageError = 2;
constexpr int kShortestSide = 160, kLongestSide = 8192;
constexpr std::int64_t kLatestTimeMs = 32'503'680'000'000;  // the year 3000

void readAddress(std::string address, Settings& settings) {
    while (address.ends_with('/')) address.pop_back();
    const bool hasScheme = address.starts_with("http://") || address.starts_with("https://");
    if (!hasScheme || address.find_first_of(" ?#") != std::string::npos) {
        throw CLI::ValidationError("--account-service", "expected an address such as http://host:port");
    }
    settings.accountService = address;
}

void readSize(std::string_view size, Settings& settings) {
    const auto side = [](std::string_view text) {
        const std::int64_t pixels = parseInteger(text).value_or(0);
        if (pixels < kShortestSide || pixels > kLongestSide) {
            throw CLI::ValidationError("--size",
                                       fmt::format("expected WxH, each from {} to {}", kShortestSide, kLongestSide));
        }
        return static_cast<int>(pixels);
    };
    const std::size_t cross = size.find('x');
    settings.width = side(size.substr(0, cross));
    settings.height = side(cross == std::string_view::npos ? "" : size.substr(cross + 1));
}

void addSharedOptions(CLI::App& app, Settings& settings) {
    const auto notBlank = [](const std::string& value) -> std::string {
        return trim(value).empty() ? "must not be blank" : "";
    };
    app.option_defaults()->take_last();  // so that ./run's own options can be overridden
    app.add_option_function<std::string>(
           "--account-service", [&settings](const std::string& value) { readAddress(value, settings); },
           "Address of the account service")
        ->type_name("URL");
    app.add_option("--home", settings.home, "Folder of preferences and screenshots")->type_name("DIR")->check(notBlank);
    app.add_option_function<std::string>(
           "--size", [&settings](const std::string& value) { readSize(value, settings); }, "Size in pixels")
        ->type_name("WxH");
    app.add_flag("--account-mode", settings.accountMode, "Log in with an account and a password");
    app.add_option("--channel", settings.channel, "The channel that the desktop reports")
        ->type_name("CODE")
        ->check(notBlank);
    app.add_option("--user", settings.user,
                   "The user that the channel logs in; the sandbox knows \"veteran\", \"member\" and \"drifter\"")
        ->type_name("NAME")
        ->check(notBlank);
    app.add_option("--guild-password", settings.guildPassword, "The password that the server gives a new guild")
        ->type_name("TEXT");
}

std::optional<int> parse(CLI::App& app, int argc, const char* const* argv) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& refusal) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), refusal.what());
        return kUsageError;
    }
}

}  // namespace

std::optional<int> readCommandLine(int argc, const char* const* argv, Settings& settings) {
    CLI::App app("The client of an online card role-playing game.", "vesk");
    addSharedOptions(app, settings);
    return parse(app, argc, argv);
}

std::optional<int> readCommandLine(int argc, const char* const* argv, DriveSettings& settings) {
    CLI::App app("The client without a window. It reads one command a line and answers each with a line of JSON.",
                 "vesk-drive");
    app.footer(
        "Commands: wait SECONDS | frames N | settle | tap NAME | tap \"TEXT\" | tap X Y | drag X1 Y1 X2 Y2 |\n"
        "          type TEXT | dump | shot FILE | login |\n"
        "          native CODE MESSAGE (an SDK event) | native share RESULT (0 shared) |\n"
        "          native update ANSWER (what the update check answers from now on; 0 none) | native updated\n"
        "`settle` runs until no request is in flight and nothing is still moving, toasts and loops aside; it fails,\n"
        "naming what still runs, after 10 seconds.\n"
        "`dump` gives the scene and its visible nodes, each with name, kind, text, picture, rect [x, y, w, h] and\n"
        "enabled, labels also with color [r, g, b]; and the native commands, sounds and errors since the last dump.");
    app.fallthrough()->require_subcommand(0, 1);
    addSharedOptions(app, settings);
    app.add_option("--seed", settings.seed, "Seed of everything random");
    app.add_option_function<std::int64_t>(
           "--time", [&settings](std::int64_t ms) { settings.timeMs = ms; }, "Start of virtual time, since the epoch")
        ->type_name("MS")
        ->check(CLI::Range(std::int64_t{0}, kLatestTimeMs));

    CLI::App* gallery = app.add_subcommand("gallery", "Save a picture of every screen and popup");
    gallery->add_option("DIR", settings.galleryFolder, "Where the pictures go")->required();
    gallery->add_option("--only", settings.galleryPrefix, "Only the pictures whose names begin so")
        ->type_name("PREFIX");
    gallery->add_option("--sheet", settings.sheetFile, "Also save them as one sheet, four across")->type_name("FILE");
    gallery
        ->add_option_function<std::string>(
            "--part",
            [&settings](const std::string& part) {
                int k = 0, n = 0;
                char slash = 0, rest = 0;
                const bool read = std::sscanf(part.c_str(), "%d%c%d%c", &k, &slash, &n, &rest) == 3 && slash == '/';
                if (!read || n < 1 || k < 1 || k > n) throw CLI::ValidationError("--part", "give K/N with 1 <= K <= N");
                settings.galleryPart = k;
                settings.galleryParts = n;
            },
            "Only the Kth of N equal shares of the pictures, so that N runs can share the work")
        ->type_name("K/N");
    gallery->callback([&settings] { settings.mode = DriveSettings::Mode::Gallery; });

    CLI::App* monkey = app.add_subcommand("monkey", "Play at random; fail on an error or a dead end");
    monkey->add_option("STEPS", settings.monkeySteps, "How many touches")
        ->required()
        ->check(CLI::Range(1, 100'000'000));
    monkey->add_flag("--faults", settings.faults, "Also delay, drop, blank and garble replies");
    monkey->callback([&settings] { settings.mode = DriveSettings::Mode::Monkey; });
    return parse(app, argc, argv);
}

ClientSettings Settings::forClient() const {
    ClientSettings settings{accountService, home, accountMode};
    if (guildPassword) settings.defaultGuildPassword = *guildPassword;
    return settings;
}

std::string defaultHome() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fmt::format("{}/vesk", data);
    const char* user = std::getenv("HOME");
    return fmt::format("{}/.local/share/vesk", user ? user : ".");
}

}  // namespace vesk
