#pragma once

#include <map>
#include <string>

#include "kzlib/ui/kzSPLData.h"

// The program-wide registry of loaded curve sets, by name. Sets stay until the program ends,
// at a stable place, so actions can refer to them without owning them.
class kzSPLDataList {
public:
    // Loads the set at prefix under its name, the part after the last "/". Loading a name
    // again reloads that set in place.
    static void Load(const std::string& prefix);
    // Null, with an error, for a name never loaded.
    static const kzSPLData* Get(const std::string& name);

private:
    static inline std::map<std::string, kzSPLData> _data;
};
