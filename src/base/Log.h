// Logging to standard error. Never pass it a query string, a reply body, a password, a token or a session id.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace vesk::log {

enum class Level { Info, Warning, Error };

// Each program calls this first. Without it, a reader of its output that goes away (a script that stops reading its
// log, a peer that closes its socket) ends the program at the next write, without a word; with it, that write fails.
void surviveClosedPipes();

void write(Level level, std::string_view line);

// Sends the lines to `sink` in place of standard error; an empty function restores standard error.
void redirect(std::function<void(Level, std::string_view)> sink);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace vesk::log
