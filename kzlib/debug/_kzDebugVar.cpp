/*
 * Gives each supported value type its editor and passes a value on to its callbacks. _ImGui()
 * picks an Editor overload by the type T; the overload changes the value in place and reports
 * whether it did. CallCallback() is a separate step, which looks the node up from the variable's
 * name.
 */
#include "kzlib/debug/_kzDebugVar.h"

#include <imgui.h>

#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/ui/kzScenix.h"

namespace {

constexpr float VECTOR_STEP = 0.05f;

bool Edit(const char* label, float& value, float minimum, float maximum, float step) {
    // Equal bounds mean no bounds: 0 and 0 give a free drag, 0 and 1 a slider.
    if (minimum != maximum) {
        return ImGui::SliderFloat(label, &value, minimum, maximum);
    }
    return ImGui::DragFloat(label, &value, step);
}

bool Editor(float& value, const float& minimum, const float& maximum) {
    return Edit("##v", value, minimum, maximum, 0.1f);
}

bool Editor(int& value, const int& minimum, const int& maximum) {
    if (minimum != maximum) {
        return ImGui::SliderInt("##v", &value, minimum, maximum);
    }
    return ImGui::DragInt("##v", &value, 1.0f);
}

bool Editor(engine::Vec2& value, const engine::Vec2& minimum, const engine::Vec2& maximum) {
    bool changed = Edit("X", value.x, minimum.x, maximum.x, VECTOR_STEP);
    ImGui::SameLine();
    // Edit() stands before "|| changed" so that Y is drawn even when X has just changed; the other
    // order would skip it for that frame.
    changed = Edit("Y", value.y, minimum.y, maximum.y, VECTOR_STEP) || changed;
    return changed;
}

// Three values in one drag; the bounds are not used.
bool Editor(engine::Vec3& value, const engine::Vec3&, const engine::Vec3&) {
    // Reads and writes three floats from x on, so the vector's components must lie next to each
    // other.
    return ImGui::DragFloat3("##v", &value.x, VECTOR_STEP);
}

bool Editor(engine::Size& value, const engine::Size& minimum, const engine::Size& maximum) {
    bool changed = Edit("W", value.width, minimum.width, maximum.width, VECTOR_STEP);
    ImGui::SameLine();
    changed = Edit("H", value.height, minimum.height, maximum.height, VECTOR_STEP) || changed;
    return changed;
}

}  // namespace

template <class T>
void _kzDebugVar<T>::CallCallback() {
    _kzDebugIVar::CallCallback();
    if (valueCallback) {
        valueCallback(value);
    }
    if (!nodeCallback) {
        return;
    }
    const size_t separator = GetName().find(NODE_SEPARATOR);
    if (separator == std::string::npos) {
        kzLogError("can't find node");
        return;
    }
    // The node is looked up on each call and no pointer to it is kept, so a node that has gone
    // ends in the error below.
    engine::Node* node = kzScenix::GetNodeByFQN(GetName().substr(0, separator));
    if (node == nullptr) {
        kzLogError("can't find node by fqn");
        return;
    }
    nodeCallback(node, value);
}

template <class T>
bool _kzDebugVar<T>::_ImGui() {
    return Editor(value, minimum, maximum);
}

// The template's bodies are visible only here: a further type needs an Editor overload and a line
// in this list, or it fails to link.
template class _kzDebugVar<float>;
template class _kzDebugVar<int>;
template class _kzDebugVar<engine::Vec2>;
template class _kzDebugVar<engine::Vec3>;
template class _kzDebugVar<engine::Size>;
