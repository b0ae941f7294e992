/*
 * Counts references and deletes the object with the last one; autorelease() leaves the count as it
 * is.
 */
#include "engine/core/Ref.h"

#include "engine/Log.h"
#include "engine/core/AutoreleasePool.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() { ++m_referenceCount; }

void Ref::release() {
    if (m_referenceCount == 0) {
        log("Error: release of an object without references");
        return;
    }
    if (--m_referenceCount == 0) {
        // Nothing may touch the object after this.
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().add(this);
    return this;
}

}  // namespace engine
