/*
 * Keeps a count on an object through its retain and release: taking a raw pointer or a copy adds
 * one reference, a move passes it on, and reset or destruction gives it back.
 */
#pragma once

#include <utility>

namespace engine {

// Owns one reference to a Ref-counted object for as long as it lives.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : m_object(object) {
        if (m_object) {
            m_object->retain();
        }
    }
    RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
    RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    void reset() {
        // Nulled before release, so code run by the object's destruction finds this pointer
        // already empty.
        if (T* object = std::exchange(m_object, nullptr)) {
            object->release();
        }
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const RefPtr& other) const { return m_object == other.m_object; }

private:
    T* m_object = nullptr;
};

}  // namespace engine
