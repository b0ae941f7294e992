/*
 * Gives a test its own temporary folder for reading, writing and listing files, and points the
 * engine's writable path at it. The constructor saves the old path and the destructor restores it,
 * so the change lasts exactly as long as the object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"

namespace kztest {

// A fresh folder that is also the writable folder while it lives; removed with its contents
// at the end, when the writable folder and the file fault hook are put back.
class TempFolder {
public:
    // The old path must be read here, before the body replaces it.
    TempFolder() : m_previousWritable(engine::FileUtils::getInstance().getWritablePath()) {
        // mkdtemp replaces the six X in place with a unique ending, so the pattern must be a
        // writable string and holds the real folder name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "kzlib-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern + "/";
        }
        engine::FileUtils::getInstance().setWritablePath(m_path);
    }
    ~TempFolder() {
        engine::FileUtils::getInstance().setFaultHook(nullptr);
        engine::FileUtils::getInstance().setWritablePath(m_previousWritable);
        // The overload taking an error code does not throw when files can't be removed, as an
        // exception leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would remove the same folder a second time and restore the path too early.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Ends with "/".
    const std::string& path() const { return m_path; }

    std::string write(const std::string& name, const std::string& bytes) const {
        // The temporary stream closes at the end of this statement, so the file is complete when
        // its path is returned. An existing file is replaced.
        std::ofstream(m_path + name, std::ios::binary) << bytes;
        return m_path + name;
    }

    std::string read(const std::string& name) const {
        // A missing file reads as an empty string; use exists to tell it from an empty one.
        std::ifstream in(m_path + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(m_path + name); }

    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no specified order, so sorting is what lets a test compare the
        // list directly.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string m_previousWritable;
    std::string m_path;
};

}  // namespace kztest
