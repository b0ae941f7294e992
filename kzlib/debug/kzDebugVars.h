#pragma once

#include <string>
#include <vector>

class _kzDebugIVar;

// The registry of live debug variables, in registration order; it does not own them.
class kzDebugVars {
public:
    kzDebugVars();
    ~kzDebugVars();
    kzDebugVars(const kzDebugVars&) = delete;
    kzDebugVars& operator=(const kzDebugVars&) = delete;

    static kzDebugVars* Get() { return s_instance; }

    void Add(_kzDebugIVar* var);
    void Remove(_kzDebugIVar* var);
    // The first variable of exactly that name, or null.
    _kzDebugIVar* GetVar(const std::string& name) const;
    const std::vector<_kzDebugIVar*>& GetVars() const { return m_vars; }

    // The table: one row per variable; a variable whose node has left the scene leaves the
    // registry (it is not destroyed) and is not drawn.
    void ImGui();

private:
    // Whether the node a variable is bound to is still reachable by its path.
    static bool _NodeExists(const _kzDebugIVar& var);

    static inline kzDebugVars* s_instance = nullptr;
    std::vector<_kzDebugIVar*> m_vars;
    // Dropped by the table, still alive: a handle that outlived its node may use them.
    std::vector<_kzDebugIVar*> m_dropped;
};

_kzDebugIVar* kzDebugGetVar(const std::string& name);

// Names the variables of nodes not yet in the scene until they enter it.
extern int kzDebugVarCounter;
