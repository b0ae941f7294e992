#pragma once

#include <string>

#include "kzlib/services/kzAdBase.h"

// The stand-by slot handed out while no real one exists. Nothing updates it: requests are
// recorded and have no effect.
class kzAdNull : public kzAdBase {
public:
    kzAdNull() : kzAdBase(kzAdType::INTERSTITIAL) {}

protected:
    void _Load() override {}
    bool _Show() override { return false; }
    bool _InitializationComplete(std::string&) override { return false; }
    bool _AdLoaded(std::string&) override { return false; }
    bool _AdShowed(std::string&) override { return false; }
    bool _AdClosed() override { return false; }
};
