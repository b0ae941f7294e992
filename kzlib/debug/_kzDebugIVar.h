#pragma once

#include <functional>
#include <string>

// A live debug variable: a named value that the "kzDebugVars" window edits while the game
// runs. Construction adds it to the registry, destruction takes it out.
class _kzDebugIVar {
public:
    _kzDebugIVar(std::string name, std::function<void()> callback);
    virtual ~_kzDebugIVar();
    _kzDebugIVar(const _kzDebugIVar&) = delete;
    _kzDebugIVar& operator=(const _kzDebugIVar&) = delete;

    // The change callback; subclasses add the value and node callbacks.
    virtual void CallCallback();
    // One row of the table; true when the value changed.
    bool ImGui();

    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }

    // Names bound to a node begin with its path, then "#", then the short name.
    static constexpr char NODE_SEPARATOR = '#';
    bool IsNodeBound() const { return !m_name.empty() && m_name[0] == '/'; }

protected:
    // Draws the editor; true when the value changed.
    virtual bool _ImGui() = 0;

private:
    std::string m_name;
    std::function<void()> m_callback;
};
