#pragma once

#include <list>

#include "kzlib/save/kzSerializable.h"

// The tips shown last, oldest first.
class DidYouKnowSave : public kzSerializable {
public:
    DidYouKnowSave();

    void Reset();

    std::list<unsigned> lastLocIdUsed;
};
