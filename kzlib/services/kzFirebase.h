#pragma once

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// Creates the app-analytics service's application object.
class kzFirebase : public kzManager, public kzSingleton<kzFirebase> {
public:
    kzFirebase() : kzSingleton<kzFirebase>("already existing kzFirebase singleton") {}
};
