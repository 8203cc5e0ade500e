#include "base/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <functional>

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

struct Draft {
    std::string_view file;  // the name of the file that it was to become
    pid_t writer;
};

// What `entry` is a draft of, and by whom, when it is a draft at all.
std::optional<Draft> draftIn(std::string_view entry) {
    if (!entry.ends_with(kDraftEnding)) return std::nullopt;
    entry.remove_suffix(kDraftEnding.size());
    const std::size_t dot = entry.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == entry.size()) return std::nullopt;
    pid_t writer = 0;
    const auto [end, fault] = std::from_chars(entry.data() + dot + 1, entry.data() + entry.size(), writer);
    if (fault != std::errc() || end != entry.data() + entry.size() || writer <= 0) return std::nullopt;
    return Draft{entry.substr(0, dot), writer};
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
    std::error_code ignored;
    return readFile(path, ignored);
}

std::optional<std::string> readFile(const std::string& path, std::error_code& failure) {
    failure.clear();
    // Not blocking keeps a pipe in the file's place from holding the reader up.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    std::string content;
    struct stat status {};
    if (file < 0 || ::fstat(file, &status) != 0) {
        failure.assign(errno, std::generic_category());
    } else if (S_ISDIR(status.st_mode)) {
        failure = std::make_error_code(std::errc::is_a_directory);
    } else if (!S_ISREG(status.st_mode)) {
        failure = std::make_error_code(std::errc::invalid_argument);
    } else {
        char buffer[1 << 16];
        for (ssize_t got = 0; (got = ::read(file, buffer, sizeof buffer)) != 0;) {
            if (got > 0) content.append(buffer, got);
            if (got < 0 && errno != EINTR) {
                failure.assign(errno, std::generic_category());
                break;
            }
        }
    }
    if (file >= 0) ::close(file);
    if (failure) return std::nullopt;
    return content;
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

namespace {

// Removes the drafts in `folder` of those files that `isOfInterest` picks, when their writers are gone.
void removeStaleDrafts(const fs::path& folder, const std::function<bool(std::string_view file)>& isOfInterest) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const std::optional<Draft> draft = draftIn(name);
        std::error_code ignored;
        if (draft && isOfInterest(draft->file) && isGone(draft->writer)) fs::remove(entry->path(), ignored);
    }
}

}  // namespace

void removeStaleDrafts(const std::string& path) {
    const fs::path file(path);
    const std::string name = file.filename().string();
    removeStaleDrafts(file.has_parent_path() ? file.parent_path() : fs::path("."),
                      [&name](std::string_view target) { return target == name; });
}

void removeStaleDraftsIn(const std::string& folder) {
    removeStaleDrafts(fs::path(folder), [](std::string_view) { return true; });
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
