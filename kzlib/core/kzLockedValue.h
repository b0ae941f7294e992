#pragma once

#include <mutex>
#include <utility>

// A value written on one thread and read on another: every access takes its lock.
template <class T>
class kzLockedValue {
public:
    constexpr kzLockedValue() = default;
    explicit kzLockedValue(T value) : m_value(std::move(value)) {}
    kzLockedValue(const kzLockedValue&) = delete;
    kzLockedValue& operator=(const kzLockedValue&) = delete;

    T Get() const {
        std::lock_guard lock(m_mutex);
        return m_value;
    }
    void Set(T value) {
        std::lock_guard lock(m_mutex);
        m_value = std::move(value);
    }

private:
    mutable std::mutex m_mutex;
    T m_value{};
};
