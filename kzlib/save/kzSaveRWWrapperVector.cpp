/*
 * Copies the image into or out of the caller's vector, skipping the copy when both are the same
 * object.
 */
#include "kzlib/save/kzSaveRWWrapperVector.h"

kzSaveRWWrapperVector::kzSaveRWWrapperVector(std::vector<uint8_t>& bytes) : m_bytes(bytes) {}

bool kzSaveRWWrapperVector::Save(const std::vector<uint8_t>& image) {
    if (&image != &m_bytes) {
        m_bytes = image;
    }
    return true;
}

bool kzSaveRWWrapperVector::Load(std::vector<uint8_t>& image) {
    if (&image != &m_bytes) {
        image = m_bytes;
    }
    return true;
}
