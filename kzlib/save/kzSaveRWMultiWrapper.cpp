/*
 * Passes one image to each added wrapper in turn; a failure leaves the earlier wrappers' writes in
 * place, and with no wrappers Save succeeds.
 */
#include "kzlib/save/kzSaveRWMultiWrapper.h"

#include "kzlib/core/kzLog.h"

void kzSaveRWMultiWrapper::Add(kzSaveRWWrapper* wrapper) { m_wrappers.push_back(wrapper); }

bool kzSaveRWMultiWrapper::Save(const std::vector<uint8_t>& image) {
    for (kzSaveRWWrapper* wrapper : m_wrappers) {
        if (!wrapper->Save(image)) {
            return false;
        }
    }
    return true;
}

bool kzSaveRWMultiWrapper::Load(std::vector<uint8_t>&) {
    kzLogError("only write is supported");
    return false;
}
