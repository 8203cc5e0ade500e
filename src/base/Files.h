// Whole files, and where the assets are.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace vesk {

bool fileExists(const std::string& path);
std::optional<std::string> readFile(const std::string& path);
// The same, with the reason when there is nothing: no such file (`std::errc::no_such_file_or_directory`, or
// `not_a_directory` when a file stands in a folder's place), a folder in its place, or one that may not be read.
std::optional<std::string> readFile(const std::string& path, std::error_code& failure);

// Replaces the file in one step, so that a kill leaves the old content or the new, and a power cut the new once this
// has returned. Creates the folder; throws on failure. The new content is written first to a draft beside the file,
// named after the file and the writing process: "state.json.1234.new".
void writeFileAtomically(const std::string& path, std::string_view content);

// Removes the drafts that writers of this file left when they were killed: those of processes that are gone, and
// this process's own. A draft that a running process is writing stays. Call it when the file is opened.
void removeStaleDrafts(const std::string& path);
// The same for every file of a folder whose files come and go, such as numbered pictures.
void removeStaleDraftsIn(const std::string& folder);

// The paths of all files below a folder, relative to it and sorted.
std::vector<std::string> listFiles(const std::string& folder);

// The folder with data/, layouts/, art/ and sound/, found from the running program: in a build tree or installed.
std::string assetFolder();

}  // namespace vesk
