/*
 * Draws one table row for a named live value and keeps the value in the registry of
 * kzDebug::GetVars() for as long as it exists. ImGui() draws the name, leaves the editor to the
 * subclass's _ImGui() and passes its result on. It does not run the callback itself: that is up to
 * the caller.
 */
#include "kzlib/debug/_kzDebugIVar.h"

#include <imgui.h>

#include "kzlib/core/kzLog.h"
#include "kzlib/debug/kzDebug.h"
#include "kzlib/debug/kzDebugVars.h"
#include "kzlib/debug/kzImGuiScale.h"
#include "kzlib/ui/kzScenix.h"

namespace {

constexpr float EDITOR_WIDTH = 85;

// "/a/b/c#short" shows as "/c#short"... from the next-to-last "/" on: the last two path parts.
std::string ShortName(const std::string& name) {
    if (name.empty() || name[0] != '/') {
        return name;
    }
    const size_t last = name.rfind('/');
    if (last == 0 || last == std::string::npos) {
        return name;
    }
    // For "/a/b/c#short" the last slash is at 4, and the search back from 3 finds the one at 2,
    // giving "/b/c#short". The leading slash guarantees a hit.
    const size_t previous = name.rfind('/', last - 1);
    return name.substr(previous);
}

}  // namespace

_kzDebugIVar::_kzDebugIVar(std::string name, std::function<void()> callback)
    : m_name(std::move(name)), m_callback(std::move(callback)) {
    kzDebug::GetVars().Add(this);
}

_kzDebugIVar::~_kzDebugIVar() { kzDebug::GetVars().Remove(this); }

void _kzDebugIVar::CallCallback() {
    if (m_callback) {
        m_callback();
    }
}

bool _kzDebugIVar::ImGui() {
    // The editors use fixed labels such as "##v", so the full name as ID is what keeps the rows
    // apart.
    ImGui::PushID(m_name.c_str());
    ImGui::BeginGroup();
    ImGui::TextUnformatted(ShortName(m_name).c_str());
    if (ImGui::IsItemHovered()) {
        ImGui::SetTooltip("%s", m_name.c_str());
    }
    ImGui::NextColumn();
    ImGui::PushItemWidth(kzImGuiScaled(EDITOR_WIDTH));
    const bool changed = _ImGui();
    ImGui::PopItemWidth();
    ImGui::NextColumn();
    ImGui::NextColumn();
    ImGui::EndGroup();
    if (ImGui::IsItemHovered() && IsNodeBound()) {
        const size_t separator = m_name.find(NODE_SEPARATOR);
        if (separator == std::string::npos) {
            kzLogError("no name?");
        }
        kzDebug* debug = kzDebug::Get();
        if (debug != nullptr) {
            debug->GetNavigator().SetSelectedNode(kzScenix::GetNodeByFQN(m_name.substr(0, separator)));
        }
    }
    ImGui::PopID();
    return changed;
}
