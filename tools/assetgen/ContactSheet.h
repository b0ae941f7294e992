#pragma once

#include <string>

#include "tools/assetgen/ArtCatalogue.h"
#include "tools/assetgen/PainterRegistry.h"

namespace assetgen {

// One picture of every sprite frame of the catalogue, at standard and at twice the size, each
// entry under its name on a dark checkerboard, so that the whole art can be looked at at once.
class ContactSheet {
public:
    static bool write(const ArtCatalogue& catalogue, const PainterRegistry& painters, const std::string& path);
};

}  // namespace assetgen
