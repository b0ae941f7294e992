// fontgen: one of the game's bitmap fonts, from the build machine's fonts.
//
//   fontgen --font NAME --size PIXELS --out FOLDER [--table CSV]...
//       writes FOLDER/NAME.fnt and FOLDER/NAME_0.png, holding the letters the text tables use
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/common/FileIo.h"
#include "tools/common/ToolLog.h"
#include "tools/fontgen/FontBuilder.h"
#include "tools/fontgen/FontRecipe.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: fontgen --font NAME --size PIXELS --out FOLDER [--table CSV]...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string name, out;
    int size = 0;
    std::vector<std::string> tables;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--font" && hasValue) name = argv[++i];
        else if (arg == "--size" && hasValue) size = std::atoi(argv[++i]);
        else if (arg == "--out" && hasValue) out = argv[++i];
        else if (arg == "--table" && hasValue) {
            const std::string path = argv[++i];
            const std::optional<std::string> text = toolkit::readFile(path);
            if (!text) {
                toolkit::toolError("cannot read the text table %s", path.c_str());
                return 1;
            }
            tables.push_back(*text);
        } else return usage();
    }
    if (name.empty() || out.empty() || size < 8 || size > 256) {
        return usage();
    }
    const std::optional<fontgen::FontRecipe> recipe = fontgen::FontRecipe::named(name);
    if (!recipe) {
        toolkit::toolError("unknown font %s", name.c_str());
        return 1;
    }
    return fontgen::FontBuilder(*recipe, size).write(tables, out) ? 0 : 1;
}
