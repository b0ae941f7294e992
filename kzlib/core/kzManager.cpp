#include "kzlib/core/kzManager.h"

#include "engine/core/TypeName.h"

void kzManager::Install() { m_name = ClassName(typeid(*this)); }

void kzManager::Uninstall() { m_parent = nullptr; }

void kzManager::Update(float) {}

void kzManager::PostUpdate(float) {}

std::string kzManager::ClassName(const std::type_info& type) {
    std::string name = engine::demangledTypeName(type);
    // The class's own name: what follows the last blank and the last scope qualifier.
    const size_t blank = name.find_last_of(' ');
    if (blank != std::string::npos) {
        name.erase(0, blank + 1);
    }
    const size_t scope = name.rfind("::");
    if (scope != std::string::npos) {
        name.erase(0, scope + 2);
    }
    return name;
}
