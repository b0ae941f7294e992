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

    std::list<unsigned> lastLocIdUsed;
};
