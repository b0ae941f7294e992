/*
 * Decodes a whole Ogg Vorbis file held in memory to interleaved float samples. libvorbisfile pulls
 * its input through readBytes, and ok is set only once the stream has been read to its end.
 */
#include "tests/support/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace testsupport {

namespace {

struct Reader {
    const std::string* bytes;
    size_t position = 0;
};

// Follows fread: returns whole items, and 0 at the end of the data. With 100 bytes left, a request
// for 4096 one-byte items gets 100.
size_t readBytes(void* out, size_t size, size_t count, void* source) {
    Reader* r = static_cast<Reader*>(source);
    const size_t n = std::min(size * count, r->bytes->size() - r->position);
    std::memcpy(out, r->bytes->data() + r->position, n);
    r->position += n;
    return size ? n / size : 0;
}

}  // namespace

DecodedSound decodeOggVorbis(const std::string& bytes) {
    DecodedSound sound;
    Reader reader{&bytes};
    OggVorbis_File file;
    // Without a seek callback the stream is read strictly forwards; nothing needs closing, as the
    // caller owns the bytes.
    const ov_callbacks callbacks{readBytes, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
        return sound;
    }
    const vorbis_info* info = ov_info(&file, -1);
    sound.channels = info->channels;
    sound.rate = info->rate;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&file);
            return sound;
        }
        if (n == 0) {
            break;
        }
        // The library gives one array per channel; the samples are stored frame by frame, so
        // stereo becomes L0 R0 L1 R1.
        for (long f = 0; f < n; ++f) {
            for (int c = 0; c < sound.channels; ++c) {
                sound.samples.push_back(pcm[c][f]);
            }
        }
    }
    ov_clear(&file);
    sound.ok = true;
    return sound;
}

}  // namespace testsupport
