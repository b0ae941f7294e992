#pragma once

#include "kzlib/loc/kzLoc.h"

namespace kztest {

// Texts whose loading state a test sets. Made after the application, they take over from its
// own: windows that wait for the texts see these.
struct TestTexts : kzLoc {
    using kzContent::_SetState;
};

}  // namespace kztest
