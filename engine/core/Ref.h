#pragma once

namespace engine {

// Intrusive reference count. A new object starts with one reference owned by its creator;
// release() of the last reference deletes it. autorelease() hands that reference to the
// autorelease pool, which releases it at the end of the current frame.
// Main thread only.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return m_referenceCount; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    unsigned m_referenceCount = 1;
};

}  // namespace engine
