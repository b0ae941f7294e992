#pragma once

#include <cstdint>

// A menu that answers touches only while its button layer is the current one. It registers
// with the button layer selector, which must exist, from construction to destruction.
class kzButtonLayerListener {
public:
    kzButtonLayerListener();
    virtual ~kzButtonLayerListener();
    kzButtonLayerListener(const kzButtonLayerListener&) = delete;
    kzButtonLayerListener& operator=(const kzButtonLayerListener&) = delete;

    virtual void SetEnable(bool enable) = 0;

    // Listeners are numbered in the order they are made. A pass tells only those numbered up to
    // the last one made before it began: a listener made during the pass may sit at the address
    // of one destroyed in it, so the address alone cannot tell the two apart.
    std::uint64_t GetSerial() const { return m_serial; }
    static std::uint64_t GetLastSerial() { return s_lastSerial; }

    // 0 for ordinary screens; a popup puts its menus on its own layer.
    int layer = 0;

private:
    static inline std::uint64_t s_lastSerial = 0;
    const std::uint64_t m_serial;
};
