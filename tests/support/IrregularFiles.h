#pragma once

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// Something at a file's path that must not be read as the file.
struct IrregularFile {
    const char* name;
    // Makes it at a path where nothing is.
    std::function<void(const std::string& path)> make;
};

// A folder (not empty), a link to an endless device, a named pipe without a writer and a
// sparse 20 GB file.
const std::vector<IrregularFile>& irregularFiles();

}  // namespace testsupport
