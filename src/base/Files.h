// Whole files, and where the assets are.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

bool fileExists(const std::string& path);
std::optional<std::string> readFile(const std::string& path);

// Replaces the file in one step, so that a kill leaves the old content or the new. Creates the folder; throws on
// failure.
void writeFileAtomically(const std::string& path, std::string_view content);

// The paths of all files below a folder, relative to it and sorted.
std::vector<std::string> listFiles(const std::string& folder);

// The folder with data/, layouts/, art/ and sound/, found from the running program: in a build tree or installed.
std::string assetFolder();

}  // namespace vesk
