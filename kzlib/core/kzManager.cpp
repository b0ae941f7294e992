#include "kzlib/core/kzManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

void kzManager::Install() { m_name = ClassName(typeid(*this)); }

void kzManager::Uninstall() { m_parent = nullptr; }

void kzManager::Update(float) {}

void kzManager::PostUpdate(float) {}

std::string kzManager::ClassName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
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
