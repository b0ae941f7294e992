// The packed data files of kzGenerics: reading and writing whole files in the kzFileFormat family.
#include <optional>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Inflate.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzHiddenConstants.h"
#include "kzlib/core/kzLog.h"

// The key depends on the position alone and repeats after 256 bytes: byte 0 meets 0xA7, byte 89
// meets 0. Data must therefore be passed from its first byte; a piece from the middle would get
// the wrong key.
void kzGenerics::ScrambleKZ(uint8_t* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        data[i] ^= static_cast<uint8_t>(i + kzHiddenConstants::PACKED_SCRAMBLE_OFFSET);
    }
}

bool kzGenerics::DecodeKZ(std::vector<uint8_t>& data, kzFileFormat format, size_t maxInflated) {
    if (format == KZ_FILE_RAW) {
        return true;
    }
    // The scramble lies over the compressed stream, so it has to come off before inflating. If
    // inflating then fails, data stays unscrambled but compressed, and the caller should not use
    // it.
    ScrambleKZ(data.data(), data.size());
    if (format != KZ_FILE_KZZ) {
        return true;
    }
    std::optional<std::vector<uint8_t>> inflated = engine::inflateStream(data, maxInflated);
    if (!inflated || inflated->empty()) {
        return false;
    }
    data = std::move(*inflated);
    return true;
}

bool kzGenerics::_ReadDecoded(const std::string& path, kzFileFormat format, size_t maxFileSize,
                              std::vector<uint8_t>& out) {
    std::optional<engine::Bytes> data = engine::FileUtils::getInstance().getDataFromFile(path, maxFileSize);
    // An empty file counts as a failure. maxFileSize limits the stored bytes, while DecodeKZ
    // applies its own default limit to the inflated ones. Until all steps have succeeded, out is
    // left untouched.
    if (!data || data->empty() || !DecodeKZ(*data, format)) {
        return false;
    }
    out = std::move(*data);
    return true;
}

bool kzGenerics::LoadFile(const std::string& path, std::string& out, kzFileFormat format, size_t maxFileSize) {
    std::vector<uint8_t> bytes;
    if (!_ReadDecoded(path, format, maxFileSize, bytes)) {
        return false;
    }
    out.assign(bytes.begin(), bytes.end());
    return true;
}

bool kzGenerics::LoadFile(const std::string& path, std::vector<uint8_t>& out, kzFileFormat format,
                          size_t maxFileSize) {
    return _ReadDecoded(path, format, maxFileSize, out);
}

bool kzGenerics::SaveFile(const std::string& path, const std::vector<uint8_t>& bytes, kzFileFormat format) {
    if (format == KZ_FILE_KZZ) {
        kzLog("", "KZZ Not supported for writing");
        return false;
    }
    // The scramble works in place, so it is applied to a copy and the caller's bytes stay
    // readable.
    engine::Bytes encoded = bytes;
    if (format != KZ_FILE_RAW) {
        ScrambleKZ(encoded.data(), encoded.size());
    }
    return engine::FileUtils::getInstance().writeDataToFile(encoded, path);
}

bool kzGenerics::SaveFile(const std::string& path, const std::string& text, kzFileFormat format) {
    return SaveFile(path, std::vector<uint8_t>(text.begin(), text.end()), format);
}
