#pragma once

#include <optional>
#include <string>

#include "tools/soundgen/Sound.h"

namespace soundgen {

// Encodes a sound as Ogg Vorbis (variable bit rate at the given quality, -0.1 to 1). The stream's
// serial number is fixed, so the same sound always gives the same bytes.
class OggVorbisWriter {
public:
    static std::optional<std::string> encode(const Sound& sound, double quality);
};

}  // namespace soundgen
