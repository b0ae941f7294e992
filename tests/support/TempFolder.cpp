/*
 * Makes a uniquely named folder, offers file helpers that take names relative to it, and deletes
 * it with the object.
 */
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace testsupport {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kztest-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so afterwards pattern holds the real name. On
    // failure m_path stays empty, which tells the destructor there is nothing to remove.
    if (::mkdtemp(pattern.data()) != nullptr) {
        m_path = pattern + "/";
    } else {
        ADD_FAILURE() << "no temporary folder could be made from " << pattern;
    }
}

TempFolder::~TempFolder() {
    if (!m_path.empty()) {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
}

std::string TempFolder::write(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary, so the file is flushed and closed before the path is returned.
    std::ofstream(m_path + name, std::ios::binary) << bytes;
    return m_path + name;
}

std::string TempFolder::read(const std::string& name) const {
    std::ifstream in(m_path + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool TempFolder::exists(const std::string& name) const {
    return std::filesystem::exists(m_path + name);
}

std::vector<std::string> TempFolder::files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace testsupport
