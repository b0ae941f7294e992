#pragma once

#include <string>

// Where the asset tests find the authored sources and the generated asset tree.
inline std::string sourceRoot() { return KZ_SOURCE_ROOT; }

inline std::string authoredAsset(const std::string& name) {
    return sourceRoot() + "/assets/" + name;
}

inline std::string builtAsset(const std::string& name) {
    return std::string(KZ_ASSET_ROOT) + "/" + name;
}
