#pragma once

#include <list>

#include "kzlib/save/kzSerializable.h"

// The tips shown last, oldest first.
class DidYouKnowSave : public kzSerializable {
public:
    DidYouKnowSave();

    static constexpr size_t MAX_RECENT = 5;

    void Reset();
    bool IsAllowed(unsigned index) const;
    // Keeps the last MAX_RECENT.
    void Add(unsigned index);
    // A loaded list may be of any length and name tips that do not exist: only its last
    // MAX_RECENT indices below tipCount stay.
    void KeepLastValid(unsigned tipCount);

    std::list<unsigned> lastLocIdUsed;
};
