#pragma once

#include <functional>
#include <string>

#include "kzlib/debug/_kzDebugIVar.h"

namespace engine {
class Node;
}

// A live variable of type T (float, int, engine::Vec2, engine::Vec3 or engine::Size). With
// minimum and maximum equal (the default) its editor is unbounded; a Vec3 is never bounded.
template <class T>
class _kzDebugVar : public _kzDebugIVar {
public:
    _kzDebugVar(std::string name, const T& value, std::function<void(T)> valueCallback)
        : _kzDebugIVar(std::move(name), nullptr), value(value), valueCallback(std::move(valueCallback)) {}

    // The change callback, the value callback, then the node callback with the node found
    // again by the path in the name.
    void CallCallback() override;

    T value;
    T minimum{};
    T maximum{};
    std::function<void(T)> valueCallback;
    std::function<void(engine::Node*, T)> nodeCallback;

protected:
    bool _ImGui() override;
};
