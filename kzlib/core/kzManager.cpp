/*
 * Supplies the default behaviour of a manager's hooks and turns a run-time type into a short
 * readable name. Install asks for the type of the object itself, so the name is right only when it
 * runs after construction has finished.
 */
#include "kzlib/core/kzManager.h"

#include <cctype>
#include <string_view>

#include "engine/core/TypeName.h"

void kzManager::Install() { m_name = ClassName(typeid(*this)); }

void kzManager::Uninstall() { m_parent = nullptr; }

void kzManager::Update(float) {}

void kzManager::PostUpdate(float) {}

std::string kzManager::ClassName(const std::type_info& type) {
    std::string name = engine::demangledTypeName(type);
    // Every scope qualifier goes, in template arguments too: "a::Box<b::Item, int>" reads
    // "Box<Item, int>".
    static constexpr std::string_view ANONYMOUS = "(anonymous namespace)::";
    for (size_t at = name.find(ANONYMOUS); at != std::string::npos; at = name.find(ANONYMOUS)) {
        name.erase(at, ANONYMOUS.size());
    }
    std::string plain;
    // Where the current identifier starts in plain; a "::" cuts back to it. In "Box<b::Item>" the
    // '<' sets it to 4, so "b" is dropped and "Box<Item>" remains.
    size_t identifier = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            plain.erase(identifier);
            ++i;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(name[i]);
        // The character itself is appended below, so the next identifier starts one past the
        // present size.
        if (std::isalnum(c) == 0 && c != '_') {
            identifier = plain.size() + 1;
        }
        plain += name[i];
    }
    name = plain;
    return name;
}
