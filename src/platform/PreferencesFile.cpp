/*
 * Loads the saved settings from a JSON file into the inherited values and writes them back once
 * they have changed. The constructor tells a missing, an unreadable, a damaged and a good file
 * apart. It then sets flushed_ to the values just loaded, and a flush compares against that copy
 * to see whether there is anything to write.
 */
#include "platform/PreferencesFile.h"

#include <cstdio>

#include "base/Error.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"

namespace vesk {

namespace {

// Why the file cannot be opened, for a player to act on.
std::string reasonFor(std::error_code failure) {
    if (failure == std::errc::permission_denied || failure == std::errc::operation_not_permitted) {
        return "this user may not read it";
    }
    if (failure == std::errc::is_a_directory) return "a folder stands in its place";
    return failure.message();
}

// A path that leads through something other than a folder counts as missing too: it brings no
// warning and a later flush may still write.
bool isMissing(std::error_code failure) {
    return failure == std::errc::no_such_file_or_directory || failure == std::errc::not_a_directory;
}

}  // namespace

PreferencesFile::PreferencesFile(const std::string& home) : path_(home + "/preferences.json") {
    removeStaleDrafts(path_);
    std::error_code failure;
    const std::optional<std::string> text = readFile(path_, failure);
    if (isMissing(failure)) return;
    if (!text) {
        log::warning(
            "the saved settings in {} cannot be opened: {}. The game goes on with its usual settings and "
            "leaves that file as it is.",
            path_, reasonFor(failure));
        leftAlone_ = true;
        return;
    }
    // Text that does not parse becomes a default Json, and whatever is not an object, a list for
    // example, is treated as damaged.
    const Json stored = Json::parse(*text).value_or(Json());
    if (!stored.isObject()) {
        log::warning("{} is damaged and has been set aside", path_);
        std::rename(path_.c_str(), (path_ + ".damaged").c_str());
    }
    for (const auto& [key, value] : stored.members()) set(key, value.text());
    flushed_ = values();
}

void PreferencesFile::flush() {
    if (leftAlone_ || values() == flushed_) return;
    Json stored = Json::object();
    for (const auto& [key, value] : values()) stored.editMembers().emplace_back(key, value);
    try {
        writeFileAtomically(path_, stored.dump());
        flushed_ = values();
    } catch (const Error& failure) {
        log::warning("the preferences are not saved: {}", failure.what());
    }
}

}  // namespace vesk
