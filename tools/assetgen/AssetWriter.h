#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/ArtCatalogue.h"
#include "tools/assetgen/FrameRenderer.h"

namespace assetgen {

// Writes the art of one asset folder at one scale: numbered sheets (BASE_0.plist + BASE_0.png,
// BASE_1...) and the standalone images. Sheets left over from an earlier, longer run are removed
// so that the numbering the game follows ends where this run's does.
class AssetWriter {
public:
    AssetWriter(const ArtCatalogue& catalogue, const PainterRegistry& painters, double scale, int maxSheetSide);

    // The sheets of one base from the given entries; false after logging on failure.
    bool writeSheets(const std::string& folder, const std::string& base, const std::vector<const ArtEntry*>& entries) const;
    // Every image entry, as folder/NAME.
    bool writeImages(const std::string& folder) const;

    // Entries of the catalogue that go into sheets of this base.
    std::vector<const ArtEntry*> entriesOfSheet(const std::string& base) const;
    // Entries the instant app keeps, from every base.
    std::vector<const ArtEntry*> instantEntries() const;

private:
    const ArtCatalogue& m_catalogue;
    FrameRenderer m_renderer;
    int m_maxSheetSide;
};

}  // namespace assetgen
