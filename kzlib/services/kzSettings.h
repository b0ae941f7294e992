#pragma once

#include <string>
#include <vector>

// The account settings of "settings.json" in the assets (ids, addresses, lists), read by
// section and key when a service needs one. A missing file or key gives an empty value.
class kzSettings {
public:
    static constexpr const char* FILE_NAME = "settings.json";

    static std::string GetString(const std::string& section, const std::string& key);
    // The texts of an array; members that are no texts are left out.
    static std::vector<std::string> GetStrings(const std::string& section, const std::string& key);
};
