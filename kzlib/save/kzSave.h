#pragma once

#include <cstdint>
#include <vector>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"
#include "kzlib/save/kzSaveRWWrapper.h"
#include "kzlib/save/kzSerializable.h"

// Writes records as save images (compact JSON followed by a four-byte integrity tail) through
// a wrapper and reads them back, falling back to older copies when a copy proves damaged (a
// wrong tail, or text that does not read back as the record: not JSON, or not its kind of value).
// The tail tells damage from a good copy; anyone can recompute it, so it proves nothing about
// where a copy came from.
class kzSave : public kzManager, public kzSingleton<kzSave> {
public:

    static bool Save(kzSaveRWWrapper& wrapper, const kzSerializable& record);
    // On false the record is untouched.
    static bool Load(kzSaveRWWrapper& wrapper, kzSerializable& record);

    // Replaces tail with the four tail bytes of text.
    static void _ComputeIntegrityValue(const std::vector<uint8_t>& text, std::vector<uint8_t>& tail);
    // On success, text (when given) receives the image without its tail.
    static bool _CheckIntegrity(const std::vector<uint8_t>& image, std::vector<uint8_t>* text);

    // The debug panel: shows where a save file named "debug" would go.
    static void ImGui();
};
