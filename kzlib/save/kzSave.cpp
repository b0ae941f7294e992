/*
 * Saving serializes the record, appends a seeded CRC-32 and hands the image to the wrapper once.
 * Loading asks the wrapper for one copy after another until one passes the size, tail and parse
 * checks, in that order. The wrapper holds the position among its copies, so both directions start
 * with Init. Both also compute the tail with the same function, which keeps writer and checker in
 * step.
 */
#include "kzlib/save/kzSave.h"

#include <imgui.h>
#include <zlib.h>

#include <algorithm>
#include <string>

#include "kzlib/core/kzHiddenConstants.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/save/kzSaveRWWrapperFilename.h"
#include "kzlib/save/kzSerializer.h"

namespace {

constexpr size_t TAIL_SIZE = 4;

}  // namespace

bool kzSave::Save(kzSaveRWWrapper& wrapper, const kzSerializable& record) {
    wrapper.Init();
    const std::string text = kzSerializer::Serialize(record);
    std::vector<uint8_t> image(text.begin(), text.end());
    std::vector<uint8_t> tail;
    _ComputeIntegrityValue(image, tail);
    // The tail counts towards the limit: 4194304 bytes leave 4194300 for the text.
    image.insert(image.end(), tail.begin(), tail.end());
    // What the next load would refuse is not written over the copies that still load.
    if (image.size() > kzSaveRWWrapper::MAX_IMAGE_SIZE) {
        kzLogError("error saving kzSaveData: an image of %zu bytes, more than a load takes (%zu)", image.size(),
                   kzSaveRWWrapper::MAX_IMAGE_SIZE);
        return false;
    }
    const bool saved = wrapper.Save(image);
    if (!saved) {
        kzLogError("error saving kzSaveData");
    }
    return saved;
}

bool kzSave::Load(kzSaveRWWrapper& wrapper, kzSerializable& record) {
    wrapper.Init();
    std::vector<uint8_t> image;
    while (wrapper.Load(image)) {
        std::vector<uint8_t> text;
        // A copy whose tail is right may still hold text that does not read back (written
        // by a faulty writer, or edited and re-tailed): it is as damaged as a bad tail.
        if (image.size() <= kzSaveRWWrapper::MAX_IMAGE_SIZE && _CheckIntegrity(image, &text) &&
            kzSerializer::UnserializeWhole(std::string(text.begin(), text.end()), record)) {
            return true;
        }
        kzLogError("damaged save copy");
        // A wrapper with a single copy, such as the vector one, answers false here; without this
        // test its Load would return the same bad image forever.
        if (!wrapper.CanTryAgain()) {
            break;
        }
    }
    return false;
}

void kzSave::_ComputeIntegrityValue(const std::vector<uint8_t>& text, std::vector<uint8_t>& tail) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most 4 GiB a call.
    for (size_t done = 0; done < text.size();) {
        // The running crc is passed back in, so the chunks give the same result as one call: 2.5
        // GiB takes three.
        const uInt chunk = static_cast<uInt>(std::min<size_t>(text.size() - done, 1u << 30));
        crc = crc32(crc, text.data() + done, chunk);
        done += chunk;
    }
    const uint32_t value = static_cast<uint32_t>(crc) ^ kzHiddenConstants::SAVE_TAIL_SEED;
    // Lowest byte first on every platform: 0x11223344 is stored as 44 33 22 11.
    tail.assign({static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
                 static_cast<uint8_t>(value >> 24)});
}

bool kzSave::_CheckIntegrity(const std::vector<uint8_t>& image, std::vector<uint8_t>* text) {
    // Checked first, because end() - TAIL_SIZE would otherwise point before the start. Exactly
    // four bytes is allowed and means empty text.
    if (image.size() < TAIL_SIZE) {
        return false;
    }
    const std::vector<uint8_t> body(image.begin(), image.end() - TAIL_SIZE);
    std::vector<uint8_t> tail;
    _ComputeIntegrityValue(body, tail);
    if (!std::equal(tail.begin(), tail.end(), image.end() - TAIL_SIZE)) {
        return false;
    }
    if (text) {
        *text = body;
    }
    return true;
}

void kzSave::ImGui() {
    // Static, so the path stays on the panel in the frames after the click.
    static std::string fileName;
    if (ImGui::Button("Gen FileName")) {
        const kzSaveRWWrapperFilename debugFile("debug", KZ_FILE_SCRAMBLED);
        fileName = debugFile._ComputeFileName(kzSaveRWWrapperFilename::CURRENT);
    }
    ImGui::Text("%s", fileName.c_str());
}
