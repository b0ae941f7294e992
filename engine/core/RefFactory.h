#pragma once

namespace engine {

// Ends a create(): the new object autoreleased when its init succeeded, otherwise
// destroyed and null.
template <typename T>
T* finishCreate(T* object, bool initialised) {
    if (!initialised) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
