#include "base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

    const std::string draft = fmt::format("{}.{}.new", path, ::getpid());
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool replaced = file >= 0 && writeAll(file, content) && ::rename(draft.c_str(), path.c_str()) == 0;
    const int reason = errno;
    if (file >= 0) ::close(file);
    if (replaced) return;
    fs::remove(draft, ignored);
    throw Error("cannot write {}: {}", path, std::strerror(reason));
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
