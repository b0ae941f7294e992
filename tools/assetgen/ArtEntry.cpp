/*
 * Derives from a parsed catalogue entry the picture names it stands for, and reads its free-form
 * parameters with a fallback for those left out.
 */
#include "tools/assetgen/ArtEntry.h"

#include <algorithm>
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
                const std::string number = std::to_string(i * step);
                // With 4 digits and step 2, the frame i = 3 gets the number 6, three zeros and so
                // "0006". The max keeps a number longer than digits whole; a negative length would
                // turn into a huge unsigned one.
                const std::string padding(std::max(0, digits - static_cast<int>(number.size())), '0');
                names.push_back(name + "/" + name + "_" + padding + number + ".png");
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
    // The fallback serves only a missing key. A value that doesn't start with a number reads as 0.
    return it == params.end() ? fallback : std::strtod(it->second.c_str(), nullptr);
}

}  // namespace assetgen
