#pragma once

#include <optional>
#include <string>

namespace toolkit {

// Creates the folders leading to path (path names a file); false after logging on failure.
bool makeParentFolders(const std::string& path);

// Writes the whole text to path, creating its folders; false after logging on failure.
bool writeFile(const std::string& path, const std::string& contents);

// The whole file, or nothing when it cannot be read (not logged: callers decide).
std::optional<std::string> readFile(const std::string& path);

}  // namespace toolkit
