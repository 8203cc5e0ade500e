#include "base/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/Error.h"

namespace vesk {
namespace fs = std::filesystem;
namespace {

bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return ::fsync(file) == 0;
}

constexpr std::string_view kDraftEnding = ".new";

std::string draftOf(const std::string& path, pid_t writer) {
    return fmt::format("{}.{}{}", path, writer, kDraftEnding);
}

// The writer of a draft of the file `name`, or nothing when `entry` is no such draft.
std::optional<pid_t> writerOf(std::string_view entry, std::string_view name) {
    if (!entry.starts_with(name) || !entry.ends_with(kDraftEnding)) return std::nullopt;
    entry.remove_prefix(name.size());
    entry.remove_suffix(kDraftEnding.size());
    if (entry.size() < 2 || entry.front() != '.') return std::nullopt;
    entry.remove_prefix(1);
    pid_t writer = 0;
    const auto [end, fault] = std::from_chars(entry.data(), entry.data() + entry.size(), writer);
    if (fault != std::errc() || end != entry.data() + entry.size() || writer <= 0) return std::nullopt;
    return writer;
}

bool isGone(pid_t process) {
    return process == ::getpid() || (::kill(process, 0) == -1 && errno == ESRCH);
}

// A rename is only lasting once the folder that holds the name has reached the disk.
bool syncFolderOf(const std::string& path) {
    const std::string folder = fs::path(path).parent_path().string();
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return false;
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
}

}  // namespace

bool fileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file || !fileExists(path)) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void writeFileAtomically(const std::string& path, std::string_view content) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);

    const std::string draft = draftOf(path, ::getpid());
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool replaced = file >= 0 && writeAll(file, content) && ::rename(draft.c_str(), path.c_str()) == 0;
    int reason = errno;
    if (file >= 0) ::close(file);
    if (replaced && syncFolderOf(path)) return;
    if (replaced) reason = errno;
    fs::remove(draft, ignored);
    throw Error("cannot write {}: {}", path, std::strerror(reason));
}

void removeStaleDrafts(const std::string& path) {
    const fs::path file(path);
    const std::string name = file.filename().string();
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const auto writer = writerOf(entry->path().filename().string(), name);
        std::error_code ignored;
        if (writer && isGone(*writer)) fs::remove(entry->path(), ignored);
    }
}

std::vector<std::string> listFiles(const std::string& folder) {
    std::vector<std::string> paths;
    // Another process may remove files meanwhile: what went missing is left out, never thrown.
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code gone;
        if (entry->is_regular_file(gone)) paths.push_back(entry->path().lexically_relative(folder).string());
    }
    std::ranges::sort(paths);
    return paths;
}

std::string assetFolder() {
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    for (const char* candidate : {"assets", "share/vesk"}) {
        if (fs::is_directory(prefix / candidate)) return (prefix / candidate).string();
    }
    throw Error("no assets found under {}", prefix.string());
}

}  // namespace vesk
