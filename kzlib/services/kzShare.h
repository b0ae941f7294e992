#pragma once

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// Shares a text and a screenshot through the platform.
class kzShare : public kzManager, public kzSingleton<kzShare> {
public:
    kzShare() : kzSingleton<kzShare>("already manager kzShare") {}
};
