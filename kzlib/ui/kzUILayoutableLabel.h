#pragma once

#include <string>

#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzUILayoutable.h"

// A colour-tag label placed by layouts.
class kzUILayoutableLabel : public kzLabel, public kzUILayoutable {
public:
    // Autoreleased; null when the font cannot be used.
    static kzUILayoutableLabel* createWithBMFont(const std::string& font, const std::string& text,
                                                 engine::TextHAlignment alignment, int maxLineWidth,
                                                 const engine::Vec2& imageOffset = engine::Vec2());

    engine::Node* GetNode() override { return this; }
    void onEnter() override;

protected:
    kzUILayoutableLabel() : kzLabel(engine::TextHAlignment::Left, engine::TextVAlignment::Top) {}
};
