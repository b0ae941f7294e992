/*
 * Runs a block of memory through zlib and collects the result in 64 KiB chunks. The total is
 * checked against the caller's limit before each append, so a small input that expands enormously
 * stops early. Each return after a successful inflateInit2 goes through inflateEnd first, which
 * frees zlib's state.
 */
#include "engine/platform/Inflate.h"

#include <zlib.h>

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

// zlib's window bits plus 32: detect a zlib or a gzip header by itself.
constexpr int kAutoDetectHeader = 15 + 32;

}  // namespace

std::optional<std::vector<std::uint8_t>> inflateStream(std::span<const std::uint8_t> input, std::size_t maxOutput) {
    z_stream stream{};
    if (inflateInit2(&stream, kAutoDetectHeader) != Z_OK) {
        log("Inflate: cannot initialise zlib");
        return std::nullopt;
    }
    std::vector<std::uint8_t> output;
    std::uint8_t chunk[64 * 1024];
    std::size_t consumed = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (stream.avail_in == 0 && consumed < input.size()) {
            // avail_in is a 32-bit count, so input is handed over at most 1 GiB at a time; 2.5 GiB
            // would take three rounds.
            const std::size_t take = std::min<std::size_t>(input.size() - consumed, 1u << 30);
            stream.next_in = const_cast<Bytef*>(input.data() + consumed);
            stream.avail_in = static_cast<uInt>(take);
            consumed += take;
        }
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            // Z_BUF_ERROR means zlib could make no progress; with a fresh output chunk and all
            // input used, the stream must end early.
            const bool truncated = status == Z_BUF_ERROR && stream.avail_in == 0 && consumed == input.size();
            log(std::string("Inflate: ") + (truncated ? "truncated stream" : "damaged stream") +
                (stream.msg ? std::string(": ") + stream.msg : std::string()));
            inflateEnd(&stream);
            return std::nullopt;
        }
        const std::size_t produced = sizeof chunk - stream.avail_out;
        if (output.size() + produced > maxOutput) {
            log("Inflate: output exceeds the limit of " + std::to_string(maxOutput) + " bytes");
            inflateEnd(&stream);
            return std::nullopt;
        }
        output.insert(output.end(), chunk, chunk + produced);
    }
    inflateEnd(&stream);
    return output;
}

}  // namespace engine
