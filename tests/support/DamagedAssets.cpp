#include "support/DamagedAssets.h"

#include <filesystem>

#include "base/Error.h"
#include "base/Files.h"

namespace vesk {
namespace fs = std::filesystem;

DamagedAssets::DamagedAssets() {
    const fs::path shipped = assetFolder();
    // Folders are made anew, linked ones too, so that no change below them reaches the shipped files.
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(shipped, fs::directory_options::follow_directory_symlink)) {
        const fs::path copy = folder() / entry.path().lexically_relative(shipped);
        if (entry.is_directory()) {
            fs::create_directory(copy);
        } else {
            fs::create_symlink(entry.path(), copy);
        }
    }
}

void DamagedAssets::replace(const std::string& file, std::string_view content) {
    remove(file);  // writing through the link would damage the shipped file
    writeFileAtomically(folder() + "/" + file, content);
}

void DamagedAssets::remove(const std::string& file) {
    const fs::path path = folder() + "/" + file;
    if (!fs::is_symlink(path)) throw Error("the assets have no {}, or it was damaged before", file);
    fs::remove(path);
}

}  // namespace vesk
