#pragma once

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// The bridge to the install-attribution service.
class kzKochava : public kzManager, public kzSingleton<kzKochava> {
public:
    kzKochava() : kzSingleton<kzKochava>("kochava already there") {}
};
