/*
 * Reads and writes whole files for the tools, reporting outcomes through return values. Writing
 * goes through the folder step first, so a path into a missing folder works.
 */
#include "tools/common/FileIo.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "tools/common/ToolLog.h"

namespace toolkit {

bool makeParentFolders(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare name such as "out.png" has no parent part, so there is nothing to create.
    if (parent.empty()) {
        return true;
    }
    std::error_code error;
    std::filesystem::create_directories(parent, error);
    if (error) {
        toolError("cannot create folder %s: %s", parent.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

bool writeFile(const std::string& path, const std::string& contents) {
    if (!makeParentFolders(path)) {
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Closing flushes buffered data, so the check below also catches late write errors and a
    // failed open.
    out.close();
    if (!out) {
        toolError("cannot write %s", path.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream contents;
    // An empty file yields an empty string, which differs from the nullopt of a failed open.
    contents << in.rdbuf();
    return contents.str();
}

}  // namespace toolkit
