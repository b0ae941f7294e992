/*
 * Renders catalogue entries, packs the frames into sheet pages and writes each page as a texture
 * with its plist. Catalogue sheets follow the pages given by the entries, so each page must fit
 * one texture, while the instant sheets are split by the packer as needed. Both end in
 * writePages(), which numbers the files from 0 and then clears away higher numbers. Standalone
 * images skip the packing and are written one by one.
 */
#include "tools/assetgen/AssetWriter.h"

#include <filesystem>

#include "tools/assetgen/PlistWriter.h"
#include "tools/assetgen/SheetPacker.h"
#include "tools/assetgen/SheetPage.h"
#include "tools/common/FileIo.h"
#include "tools/common/ToolLog.h"

namespace assetgen {

namespace {

constexpr int PADDING = 2;

// Deletes numbered pairs from first upwards until a number has neither file. If 0 to 3 exist and
// this run wrote two pages, it removes 2 and 3 and stops at 4.
void removeSheetsFrom(const std::string& folder, const std::string& base, int first) {
    for (int n = first;; ++n) {
        const std::string stem = folder + "/" + base + "_" + std::to_string(n);
        std::error_code error;
        // Both removals run before the test, so half a pair is deleted too and doesn't end the
        // loop. With an error_code, remove returns false for a missing file instead of throwing.
        const bool plist = std::filesystem::remove(stem + ".plist", error);
        const bool png = std::filesystem::remove(stem + ".png", error);
        if (!plist && !png) {
            return;
        }
    }
}

}  // namespace

// The catalogue is kept by reference and must outlive the writer.
AssetWriter::AssetWriter(const ArtCatalogue& catalogue, const PainterRegistry& painters, double scale, int maxSheetSide)
    : m_catalogue(catalogue), m_renderer(painters, scale), m_maxSheetSide(maxSheetSide) {}

// Flattens the frames of all entries into one list in entry order; one entry that fails to render
// makes the whole result empty.
std::optional<std::vector<RenderedFrame>> AssetWriter::render(const std::vector<const ArtEntry*>& entries) const {
    std::vector<RenderedFrame> frames;
    for (const ArtEntry* entry : entries) {
        std::optional<std::vector<RenderedFrame>> rendered = m_renderer.render(*entry);
        if (!rendered) {
            return std::nullopt;
        }
        for (RenderedFrame& frame : *rendered) {
            frames.push_back(std::move(frame));
        }
    }
    return frames;
}

bool AssetWriter::writeCatalogueSheets(const std::string& folder, const std::string& base) const {
    std::vector<std::vector<const ArtEntry*>> pageEntries;
    for (const ArtEntry& entry : m_catalogue.entries()) {
        if (entry.sheet == base) {
            // Entries of one base needn't stand together in the catalogue, so the list grows to
            // the highest page met so far.
            if (pageEntries.size() <= static_cast<size_t>(entry.page)) {
                pageEntries.resize(entry.page + 1);
            }
            pageEntries[entry.page].push_back(&entry);
        }
    }
    // Frames stay alive until their pages are written.
    std::vector<std::vector<RenderedFrame>> frames;
    std::vector<SheetPage> pages;
    for (size_t n = 0; n < pageEntries.size(); ++n) {
        std::optional<std::vector<RenderedFrame>> rendered = render(pageEntries[n]);
        if (!rendered) {
            return false;
        }
        // The frames move to their lasting place before packing, and the packer gets that stored
        // list, not the local one. When the outer vector grows later, the inner vectors move but
        // their elements keep their addresses.
        frames.push_back(std::move(*rendered));
        std::vector<SheetPage> packed = SheetPacker(m_maxSheetSide, PADDING).pack(frames.back());
        // A split page is an error here, because a second sheet would shift the numbers of all
        // later pages. An empty result fails as well, without a message from this method.
        if (packed.size() != 1) {
            if (packed.size() > 1) {
                toolkit::toolError("the sheet %s_%zu does not fit a %d texture: move entries to a new page", base.c_str(),
                                   n, m_maxSheetSide);
            }
            return false;
        }
        pages.push_back(std::move(packed.front()));
    }
    // Writing starts only after every page is rendered and packed, so a page that fails leaves the
    // folder as it was.
    return writePages(folder, base, pages);
}

bool AssetWriter::writeInstantSheets(const std::string& folder) const {
    std::vector<const ArtEntry*> entries;
    for (const ArtEntry& entry : m_catalogue.entries()) {
        // Takes entries from all bases and ignores their page numbers.
        if (!entry.sheet.empty() && entry.instant) {
            entries.push_back(&entry);
        }
    }
    const std::optional<std::vector<RenderedFrame>> frames = render(entries);
    if (!frames) {
        return false;
    }
    const std::vector<SheetPage> pages = SheetPacker(m_maxSheetSide, PADDING).pack(*frames);
    // No pages is an error only if there were frames to pack. With no instant entries,
    // writePages() gets an empty list and just removes old sheets.
    if (pages.empty() && !frames->empty()) {
        return false;
    }
    return writePages(folder, "instant", pages);
}

bool AssetWriter::writePages(const std::string& folder, const std::string& base, const std::vector<SheetPage>& pages) const {
    for (size_t n = 0; n < pages.size(); ++n) {
        const std::string stem = base + "_" + std::to_string(n);
        const std::string png = folder + "/" + stem + ".png";
        // The order matters: folder, then texture, then plist, stopping at the first failure. The
        // plist names its texture without the folder.
        if (!toolkit::makeParentFolders(png) || !SheetPacker::compose(pages[n]).writePng(png) ||
            !toolkit::writeFile(folder + "/" + stem + ".plist", PlistWriter::write(pages[n], stem + ".png"))) {
            return false;
        }
    }
    // Reached only when all pages are written; after a failure the old higher-numbered sheets
    // remain.
    removeSheetsFrom(folder, base, static_cast<int>(pages.size()));
    return true;
}

bool AssetWriter::writeImages(const std::string& folder) const {
    for (const ArtEntry& entry : m_catalogue.entries()) {
        if (entry.kind != ArtEntry::Kind::Image) {
            continue;
        }
        std::optional<toolkit::Image> image = m_renderer.paint(entry, 0, false);
        // An entry name may contain a subfolder, hence the call that creates parent folders for
        // each image.
        const std::string path = folder + "/" + entry.name;
        if (!image || !toolkit::makeParentFolders(path) || !image->writePng(path)) {
            return false;
        }
    }
    return true;
}

}  // namespace assetgen
