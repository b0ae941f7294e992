// soundgen: one of the game's sounds, synthesised and encoded as Ogg Vorbis.
//
//   soundgen --sound NAME --out FILE.ogg
#include <cstdio>
#include <string>

#include "tools/common/FileIo.h"
#include "tools/common/ToolLog.h"
#include "tools/soundgen/OggVorbisWriter.h"
#include "tools/soundgen/SoundRecipes.h"

namespace {

// Effects are short and bright, the music long and soft: a middle quality suits both.
constexpr double QUALITY = 0.4;

int usage() {
    std::fprintf(stderr, "usage: soundgen --sound NAME --out FILE.ogg\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string name, out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--sound" && hasValue) name = argv[++i];
        else if (arg == "--out" && hasValue) out = argv[++i];
        else return usage();
    }
    if (name.empty() || out.empty()) {
        return usage();
    }
    const std::optional<soundgen::Sound> sound = soundgen::SoundRecipes::make(name);
    if (!sound) {
        toolkit::toolError("unknown sound %s", name.c_str());
        return 1;
    }
    const std::optional<std::string> bytes = soundgen::OggVorbisWriter::encode(*sound, QUALITY);
    return bytes && toolkit::writeFile(out, *bytes) ? 0 : 1;
}
