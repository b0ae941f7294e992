#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/assetgen/ArtEntry.h"

namespace assetgen {

// The art description file: which pictures exist, their sizes, sheets and painters.
//
//   sheet BASE                                 following entries go into the sheet BASE_0
//   page                                       following entries go into the base's next sheet
//   frame NAME.png W H PAINTER [flags] [k=v]   one sprite frame
//   button STEM W H PAINTER [flags] [k=v]      STEM.png and STEM_down.png
//   anim NAME COUNT STEP W H PAINTER [...]     NAME/NAME_0000.png, frame numbers 0, STEP, 2 STEP, ...
//   image FILE.png W H PAINTER [k=v]           a picture of its own, next to the sheets
//
// Flags: trim, repeat, piece, noinstant, digits=3. "#" starts a comment. The pages are the
// catalogue's, not the packer's, so that every folder numbers its sheets the same way: the game
// looks each numbered sheet up along its folders, high definition first.
class ArtCatalogue {
public:
    // Parses the text; logs every bad line (with sourceName and line number) and fails then.
    static std::optional<ArtCatalogue> parse(const std::string& text, const std::string& sourceName);
    static std::optional<ArtCatalogue> load(const std::string& path);

    const std::vector<ArtEntry>& entries() const { return m_entries; }
    // Names of the sheet bases in the order they first appear.
    std::vector<std::string> sheetBases() const;

private:
    std::vector<ArtEntry> m_entries;
};

}  // namespace assetgen
