#include "tools/assetgen/ArtEntry.h"

#include <cstdio>
#include <cstdlib>

namespace assetgen {

std::vector<std::string> ArtEntry::frameNames() const {
    switch (kind) {
        case Kind::Frame:
        case Kind::Image:
            return {name};
        case Kind::Button:
            return {name + ".png", name + "_down.png"};
        case Kind::Animation: {
            std::vector<std::string> names;
            for (int i = 0; i < count; ++i) {
                char buffer[160];
                std::snprintf(buffer, sizeof buffer, "%s/%s_%0*d.png", name.c_str(), name.c_str(), digits, i * step);
                names.emplace_back(buffer);
            }
            return names;
        }
    }
    return {};
}

std::string ArtEntry::text(const std::string& key, const std::string& fallback) const {
    const auto it = params.find(key);
    return it == params.end() ? fallback : it->second;
}

double ArtEntry::number(const std::string& key, double fallback) const {
    const auto it = params.find(key);
    return it == params.end() ? fallback : std::strtod(it->second.c_str(), nullptr);
}

}  // namespace assetgen
