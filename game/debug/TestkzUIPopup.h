#pragma once

#include <string>
#include <vector>

#include "kzlib/core/kzGameMode.h"

// A developer game mode: a column of buttons, each opening one variant of the popups, to see
// layouts, scrolling, fixed nodes, stacking and closing. Every UI message stops here.
class TestkzUIPopup : public kzGameMode {
public:
    static constexpr int MODE_ID = 90;
    static constexpr const char* MENU_NAME = "TestkzUIPopup menu";

    void Install() override;
    bool UICallback(const std::string& message) override;
    std::string GetName() const override { return "TestkzUIPopup"; }

    // The entries in menu order: the button's text and what it opens.
    struct Entry {
        const char* text;
        void (*open)();
    };
    static const std::vector<Entry>& Entries();
};
