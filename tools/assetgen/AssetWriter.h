#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/ArtCatalogue.h"
#include "tools/assetgen/FrameRenderer.h"
#include "tools/assetgen/SheetPage.h"

namespace assetgen {

// Writes the art of one asset folder at one scale: numbered sheets (BASE_0.plist + BASE_0.png,
// BASE_1...) and the standalone images. Sheets left over from an earlier, longer run are removed
// so that the numbering the game follows ends where this run's does.
class AssetWriter {
public:
    AssetWriter(const ArtCatalogue& catalogue, const PainterRegistry& painters, double scale, int maxSheetSide);

    // The sheets of one base, one per page of the catalogue; false after logging when a page
    // does not fit one texture.
    bool writeCatalogueSheets(const std::string& folder, const std::string& base) const;
    // The instant app's sheets: its entries spread over as many textures as they need.
    bool writeInstantSheets(const std::string& folder) const;
    // Every image entry, as folder/NAME.
    bool writeImages(const std::string& folder) const;

private:
    std::optional<std::vector<RenderedFrame>> render(const std::vector<const ArtEntry*>& entries) const;
    bool writePages(const std::string& folder, const std::string& base, const std::vector<SheetPage>& pages) const;

    const ArtCatalogue& m_catalogue;
    FrameRenderer m_renderer;
    int m_maxSheetSide;
};

}  // namespace assetgen
