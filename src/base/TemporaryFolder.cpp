/*
 * Creates the folder on construction and deletes it on destruction.
 */
#include "base/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

#include "base/Error.h"

namespace vesk {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "vesk-XXXXXX") {
    // `mkdtemp` writes the chosen name over the X's in `path_` itself.
    if (!mkdtemp(path_.data())) throw Error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace vesk
