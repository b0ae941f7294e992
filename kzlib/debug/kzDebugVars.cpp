/*
 * Keeps the list of live debug variables as raw pointers, finds them by name and draws them as a
 * table. One instance at a time is reachable through s_instance. Each draw first checks that a
 * node-bound variable's node can still be found, and moves the variable to a second list if not.
 */
#include "kzlib/debug/kzDebugVars.h"

#include <algorithm>

#include <imgui.h>

#include "kzlib/core/kzLog.h"
#include "kzlib/debug/_kzDebugIVar.h"
#include "kzlib/debug/kzImGuiScale.h"
#include "kzlib/ui/kzScenix.h"

int kzDebugVarCounter = 0;

kzDebugVars::kzDebugVars() {
    if (s_instance != nullptr) {
        kzLogError("multiple instances?");
    }
    s_instance = this;
}

kzDebugVars::~kzDebugVars() {
    // With two instances the later one holds the pointer, so destroying the earlier must not clear
    // it.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void kzDebugVars::Add(_kzDebugIVar* var) { m_vars.push_back(var); }

void kzDebugVars::Remove(_kzDebugIVar* var) {
    // Both lists are cleared, so a variable the table has dropped leaves no pointer behind either.
    m_vars.erase(std::remove(m_vars.begin(), m_vars.end(), var), m_vars.end());
    m_dropped.erase(std::remove(m_dropped.begin(), m_dropped.end(), var), m_dropped.end());
}

_kzDebugIVar* kzDebugVars::GetVar(const std::string& name) const {
    for (_kzDebugIVar* var : m_vars) {
        if (var->GetName() == name) {
            return var;
        }
    }
    return nullptr;
}

bool kzDebugVars::_NodeExists(const _kzDebugIVar& var) {
    const size_t separator = var.GetName().find(_kzDebugIVar::NODE_SEPARATOR);
    if (separator == std::string::npos) {
        kzLogError("no sep??");
    }
    return kzScenix::GetNodeByFQN(var.GetName().substr(0, separator)) != nullptr;
}

void kzDebugVars::ImGui() {
    ImGui::Columns(3, nullptr, true);
    kzImGuiSetColumnWidths({270, 220, 50});
    // A copy: a callback may add or remove variables.
    const std::vector<_kzDebugIVar*> vars = m_vars;
    for (_kzDebugIVar* var : vars) {
        if (var->IsNodeBound() && !_NodeExists(*var)) {
            // Remove also erases from m_dropped, so the push has to come after it.
            Remove(var);
            m_dropped.push_back(var);
            continue;
        }
        if (var->ImGui()) {
            var->CallCallback();
        }
    }
    ImGui::Columns(1);
}

_kzDebugIVar* kzDebugGetVar(const std::string& name) {
    const kzDebugVars* vars = kzDebugVars::Get();
    return vars != nullptr ? vars->GetVar(name) : nullptr;
}
