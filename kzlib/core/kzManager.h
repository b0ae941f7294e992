#pragma once

#include <string>
#include <typeinfo>

class kzGameMode;

// Base of every manager: the application (global managers) or a game mode calls its four
// hooks in registration order.
class kzManager {
public:
    kzManager() = default;
    virtual ~kzManager() = default;
    kzManager(const kzManager&) = delete;
    kzManager& operator=(const kzManager&) = delete;

    // Takes the name of the most derived class; an override that skips it keeps "<unknown>".
    virtual void Install();
    virtual void Uninstall();
    virtual void Update(float dt);
    virtual void PostUpdate(float dt);

    const std::string& GetName() const { return m_name; }
    kzGameMode* GetParent() const { return m_parent; }
    void SetParent(kzGameMode* parent) { m_parent = parent; }

    // The class's own name from a run-time type: demangled, without its namespaces.
    static std::string ClassName(const std::type_info& type);

private:
    kzGameMode* m_parent = nullptr;
    std::string m_name = "<unknown>";
};
