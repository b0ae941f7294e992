/*
 * Encodes a sound into an Ogg Vorbis stream held in memory. The three header packets go out first,
 * then the samples pass in chunks through the encoder's analysis, its bitrate stage and the Ogg
 * stream, whose finished pages are appended to one string. A chunk of zero frames ends the stream
 * and drives out what is still buffered.
 */
#include "tools/soundgen/OggVorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

#include "tools/common/ToolLog.h"

namespace soundgen {

namespace {

constexpr int SERIAL = 0x6b7a;
// Frames handed to the encoder per pass: 2500 frames go in as 1024, 1024 and 452, then a pass of 0
// ends the stream.
constexpr int CHUNK = 1024;

void appendPage(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

}  // namespace

std::optional<std::string> OggVorbisWriter::encode(const Sound& sound, double quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    // On refusal only info has been set up, so it is all that needs clearing.
    if (vorbis_encode_init_vbr(&info, sound.channels, sound.rate, static_cast<float>(quality)) != 0) {
        vorbis_info_clear(&info);
        toolkit::toolError("the Vorbis encoder refuses %d channels at %d Hz", sound.channels, sound.rate);
        return std::nullopt;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, SERIAL);

    std::string out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing forces the headers out even though they do not fill a page, so that the audio
    // starts on a fresh page, as Vorbis in Ogg requires.
    while (ogg_stream_flush(&stream, &page) != 0) {
        appendPage(out, page);
    }

    const size_t frames = sound.frames();
    size_t done = 0;
    bool finished = false;
    while (!finished) {
        const size_t count = std::min<size_t>(CHUNK, frames - done);
        if (count == 0) {
            // Writing 0 frames tells the encoder that the input is over, which lets it mark the
            // last packet as the end of the stream.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (size_t f = 0; f < count; ++f) {
                for (int c = 0; c < sound.channels; ++c) {
                    // The encoder wants one array per channel, while the sound holds its channels
                    // interleaved.
                    buffer[c][f] = sound.samples[(done + f) * sound.channels + c];
                }
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            done += count;
        }
        // One chunk may complete no block or several, so each stage is drained before more samples
        // go in.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    appendPage(out, page);
                    finished = finished || ogg_page_eos(&page) != 0;
                }
            }
        }
        if (count == 0) {
            // pageout only gives pages that are full enough or end the stream; this flush takes
            // any remainder.
            while (ogg_stream_flush(&stream, &page) != 0) {
                appendPage(out, page);
            }
            finished = true;
        }
    }
    // The block and the encoder state go before info, which the encoder state still points to.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace soundgen
