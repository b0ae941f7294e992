/*
 * Compresses a text with zlib in a single deflate call, without an output loop.
 */
#include "tests/support/Deflate.h"

#include <zlib.h>

namespace testsupport {

std::vector<std::uint8_t> deflateText(const std::string& text, int windowBits) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // The bound is asked for after deflateInit2, as it depends on the stream's settings. With that
    // much room one Z_FINISH call writes everything, and total_out then gives the real length.
    std::vector<std::uint8_t> out(deflateBound(&stream, text.size()) + 32);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

}  // namespace testsupport
