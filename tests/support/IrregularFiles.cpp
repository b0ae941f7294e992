/*
 * Supplies ways to put something other than an ordinary file at a path, each a name with the
 * function that makes it; the list is built once, on first use.
 */
#include "tests/support/IrregularFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace testsupport {

const std::vector<IrregularFile>& irregularFiles() {
    static const std::vector<IrregularFile> kinds = {
        {"a folder", [](const std::string& path) { std::filesystem::create_directories(path + "/inside"); }},
        {"a link to an endless device", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
        {"a named pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a sparse 20 GB file",
         [](const std::string& path) {
             std::ofstream(path, std::ios::binary) << "x";
             // The file must exist before it can be resized. The 64-bit type is needed because 20
             // << 30 does not fit an int, and the part never written takes hardly any disk space.
             std::filesystem::resize_file(path, std::uintmax_t{20} << 30);
         }},
    };
    return kinds;
}

}  // namespace testsupport
