#pragma once

#include <string>

#include "tools/assetgen/SheetPage.h"

namespace assetgen {

// The XML property list of a sheet: per frame its rectangle on the texture, offset, rotation
// (never), untrimmed size and the stored part's place in it; then the texture's file and size.
class PlistWriter {
public:
    static std::string write(const SheetPage& page, const std::string& textureFileName);
    static std::string escape(const std::string& text);
};

}  // namespace assetgen
