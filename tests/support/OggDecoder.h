#pragma once

#include <string>
#include <vector>

namespace testsupport {

// Ogg Vorbis bytes decoded with libvorbisfile: what a player would hear.
struct DecodedSound {
    bool ok = false;
    int channels = 0;
    long rate = 0;
    std::vector<float> samples;  // interleaved

    size_t frames() const { return channels ? samples.size() / channels : 0; }
};

DecodedSound decodeOggVorbis(const std::string& bytes);

}  // namespace testsupport
