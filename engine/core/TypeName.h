#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The readable name of a run-time type, namespaces included ("engine::Sprite"); the compiler's
// raw name when it cannot be demangled.
std::string demangledTypeName(const std::type_info& type);

}  // namespace engine
