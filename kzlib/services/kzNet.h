#pragma once

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// HTTP requests, their replies handed over in the frame.
class kzNet : public kzManager, public kzSingleton<kzNet> {
public:
    kzNet() : kzSingleton<kzNet>("already existing singleton kzNet") {}
};
