/*
 * Passes each line either to the redirected function or to a console logger on standard error.
 * Both live in one object, built on first use, so that logging also works while other globals are
 * still being constructed.
 */
#include "base/Log.h"

#include <spdlog/logger.h>

#include <spdlog/sinks/stdout_sinks.h>
#include <csignal>

namespace vesk::log {
namespace {

struct Output {
    spdlog::logger console{"vesk", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    std::function<void(Level, std::string_view)> redirected;
};

Output& output() {
    static Output instance;
    return instance;
}

spdlog::level::level_enum consoleLevel(Level level) {
    switch (level) {
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        default: return spdlog::level::err;
    }
}

}  // namespace

void write(Level level, std::string_view line) {
    if (output().redirected) return output().redirected(level, line);
    // Handed over as a plain view, not as a format string, so braces in an already formatted line
    // stay as they are.
    output().console.log(consoleLevel(level), spdlog::string_view_t(line.data(), line.size()));
}

void redirect(std::function<void(Level, std::string_view)> sink) {
    output().redirected = std::move(sink);
}

void surviveClosedPipes() {
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace vesk::log
