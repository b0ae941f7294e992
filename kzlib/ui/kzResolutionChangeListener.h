#pragma once

#include <cstdint>

// An object that follows screen-size and safe-area changes. It joins the UI manager's listener
// list on construction and leaves it on destruction; higher priorities are told first.
class kzResolutionChangeListener {
public:
    kzResolutionChangeListener();
    virtual ~kzResolutionChangeListener();
    kzResolutionChangeListener(const kzResolutionChangeListener&) = delete;
    kzResolutionChangeListener& operator=(const kzResolutionChangeListener&) = delete;

    virtual void OnResolutionChange() = 0;
    virtual int GetRCLPriority() { return 0; }

    // Listeners are numbered in the order they are made. A pass tells only those numbered up to
    // the last one made before it began: a listener made during the pass may sit at the address
    // of one destroyed in it, so the address alone cannot tell the two apart.
    std::uint64_t GetRCLSerial() const { return m_serial; }
    static std::uint64_t GetLastRCLSerial() { return s_lastSerial; }

private:
    static inline std::uint64_t s_lastSerial = 0;
    const std::uint64_t m_serial;
};
