// assetgen: draws the game's art into an asset folder.
//
//   assetgen --art CATALOGUE --out FOLDER --scale N [--instant] [--stamp FILE]
//       the sheets and images of one folder at scale N (1 standard, 2 high definition); with
//       --instant only the instant app's sheets "instant_N"
//   assetgen [--art CATALOGUE] --contact-sheet FILE
//       every frame at both scales in one picture
// The catalogue defaults to the source tree's assets/art/frames.txt.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/assetgen/ArtCatalogue.h"
#include "tools/assetgen/AssetWriter.h"
#include "tools/assetgen/ContactSheet.h"
#include "tools/assetgen/PainterRegistry.h"
#include "tools/common/FileIo.h"
#include "tools/common/ToolLog.h"

namespace {

// The largest sheet a standard-definition device loads; high definition doubles it.
constexpr int STANDARD_SHEET_SIDE = 2048;

int usage() {
    std::fprintf(stderr,
                 "usage: assetgen --art FILE --out FOLDER --scale N [--instant] [--stamp FILE]\n"
                 "       assetgen [--art FILE] --contact-sheet FILE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string art = KZ_DEFAULT_ART, out, stamp, contact;
    double scale = 0;
    bool instant = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--art" && hasValue) art = argv[++i];
        else if (arg == "--out" && hasValue) out = argv[++i];
        else if (arg == "--stamp" && hasValue) stamp = argv[++i];
        else if (arg == "--contact-sheet" && hasValue) contact = argv[++i];
        else if (arg == "--scale" && hasValue) scale = std::atof(argv[++i]);
        else if (arg == "--instant") instant = true;
        else return usage();
    }
    if (contact.empty() && (out.empty() || (scale != 1 && scale != 2))) {
        return usage();
    }
    const std::optional<assetgen::ArtCatalogue> catalogue = assetgen::ArtCatalogue::load(art);
    if (!catalogue) {
        return 1;
    }
    const assetgen::PainterRegistry& painters = assetgen::PainterRegistry::standard();
    if (!contact.empty()) {
        return assetgen::ContactSheet::write(*catalogue, painters, contact) ? 0 : 1;
    }
    const assetgen::AssetWriter writer(*catalogue, painters, scale, static_cast<int>(STANDARD_SHEET_SIDE * scale));
    bool ok = true;
    if (instant) {
        ok = writer.writeInstantSheets(out);
    } else {
        for (const std::string& base : catalogue->sheetBases()) {
            ok = ok && writer.writeCatalogueSheets(out, base);
        }
        ok = ok && writer.writeImages(out);
    }
    if (ok && !stamp.empty()) {
        ok = toolkit::writeFile(stamp, "done\n");
    }
    return ok ? 0 : 1;
}
