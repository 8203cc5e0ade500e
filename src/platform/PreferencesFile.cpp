#include "platform/PreferencesFile.h"

#include <cstdio>

#include "base/Error.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"

namespace vesk {

PreferencesFile::PreferencesFile(const std::string& home) : path_(home + "/preferences.json") {
    removeStaleDrafts(path_);
    if (!fileExists(path_)) return;
    const Json stored = Json::parse(readFile(path_).value_or("")).value_or(Json());
    if (!stored.isObject()) {
        log::warning("{} is damaged and has been set aside", path_);
        std::rename(path_.c_str(), (path_ + ".damaged").c_str());
    }
    for (const auto& [key, value] : stored.members()) set(key, value.text());
    flushed_ = values();
}

void PreferencesFile::flush() {
    if (values() == flushed_) return;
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
