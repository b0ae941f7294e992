#pragma once

#include <functional>

#include "kzlib/content/kzContent.h"

// A one-off step of a loading pass: its function runs once per Load.
class kzContentFunc : public kzContent {
public:
    kzContentFunc(const char* name, std::function<void()> function, bool keep, float duration);

    void Load() override;

private:
    std::function<void()> m_function;
};
