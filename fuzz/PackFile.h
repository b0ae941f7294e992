#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kzlib/core/kzGenerics.h"
#include "tests/support/Deflate.h"

// Writes "<name>.packs.kzz" as the packer writes pack files (a zlib stream, scrambled) and
// returns the name to queue in the registry (a path, so no search path is needed).
inline std::string writePackFile(const std::filesystem::path& folder, const std::string& name, const std::string& text) {
    std::vector<uint8_t> packed = testsupport::deflateText(text, 15);
    kzGenerics::ScrambleKZ(packed.data(), packed.size());
    std::ofstream(folder / (name + ".packs.kzz"), std::ios::binary)
        .write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
    return (folder / name).string();
}
