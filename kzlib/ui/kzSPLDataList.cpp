/*
 * Keeps curve sets in a map by short name and hands out pointers into it.
 */
#include "kzlib/ui/kzSPLDataList.h"

#include "kzlib/core/kzLog.h"

void kzSPLDataList::Load(const std::string& prefix) {
    const size_t slash = prefix.rfind('/');
    const std::string name = slash == std::string::npos ? prefix : prefix.substr(slash + 1);
    auto [entry, added] = _data.try_emplace(name);
    if (!added) {
        kzLogError("SPLData %s already added", prefix.c_str());
        // LoadSPL appends to the tables, so the old keyframes go first; assigning in place keeps
        // pointers from Get valid.
        entry->second = kzSPLData();
    }
    entry->second.LoadSPL(prefix);
}

const kzSPLData* kzSPLDataList::Get(const std::string& name) {
    const auto entry = _data.find(name);
    if (entry == _data.end()) {
        kzLogError("could not find spl (%s)", name.c_str());
        return nullptr;
    }
    return &entry->second;
}
