/*
 * Lists picture files by looking each name up in an ordered set of folders, and works out their
 * decoded size without decoding them. The folder order decides which copy of a picture is taken,
 * and a name found nowhere is left out of the list without an error.
 */
#include "bench/support/StartupPictures.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace benchsupport {

std::vector<std::string> startupPictures(bool highDefinition) {
    const std::filesystem::path root = KZ_ASSET_ROOT;
    std::vector<std::filesystem::path> folders;
    if (highDefinition) {
        folders.push_back(root / "hd");
    }
    folders.push_back(root / "sd");
    const auto find = [&folders](const std::string& name) -> std::string {
        for (const std::filesystem::path& folder : folders) {
            if (std::filesystem::exists(folder / name)) {
                return (folder / name).string();
            }
        }
        return {};
    };
    std::vector<std::string> names = {"tundrel.png", "bg.png", "fonts/eu_0.png", "fonts/space_0.png"};
    for (const char* base : {"1", "2"}) {
        // Sheets are counted by their .plist files, from 0 up to the first missing number: with
        // 1_0.plist and 1_1.plist present, 1_0.png and 1_1.png are added.
        for (int n = 0; !find(std::string(base) + "_" + std::to_string(n) + ".plist").empty(); ++n) {
            names.push_back(std::string(base) + "_" + std::to_string(n) + ".png");
        }
    }
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        if (const std::string path = find(name); !path.empty()) {
            paths.push_back(path);
        }
    }
    return paths;
}

std::size_t decodedBytes(const std::vector<std::string>& pictures) {
    std::size_t total = 0;
    for (const std::string& path : pictures) {
        // The width and height sit big-endian at bytes 16 to 23 of a PNG file (its IHDR chunk).
        std::array<unsigned char, 24> header{};
        // A file that cannot be opened leaves the header zeroed and so adds nothing to the total.
        std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(header.data()), header.size());
        const auto word = [&header](std::size_t at) {
            std::size_t value = 0;
            for (std::size_t i = 0; i < 4; ++i) {
                // The bytes 00 00 05 00 give 5 * 256 = 1280.
                value = value << 8 | header[at + i];
            }
            return value;
        };
        total += word(16) * word(20) * 4;
    }
    return total;
}

}  // namespace benchsupport
