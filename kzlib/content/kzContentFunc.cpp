/*
 * Lets a loading pass run arbitrary code: the base Load goes first, then the stored function.
 */
#include "kzlib/content/kzContentFunc.h"

#include <utility>

kzContentFunc::kzContentFunc(const char* name, std::function<void()> function, bool keep, float duration)
    : kzContent(name, keep, duration), m_function(std::move(function)) {}

void kzContentFunc::Load() {
    kzContent::Load();
    m_function();
}
