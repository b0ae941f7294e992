#pragma once

#include <string>

#include "kzlib/ui/kzUILayoutableNode.h"

class kzLabel;
class kzUILayoutableMenu;
class kzUILayoutableMenuItemSprite;
class kzUIPopup;

// The badge of the number of completed levels: an icon with the count over it. Tapping it
// opens the statistics popup.
class LevelCounterNode : public kzUILayoutableNode {
public:
    static constexpr const char* POPUP_NAME = "LevelCounter";
    // Counts wider than this many reference sizes are scaled down to keep that width.
    static constexpr float MAX_WIDTH_IN_REF_SIZES = 1.23f;
    static constexpr float LABEL_SCALE = 2.0f;

    // Autoreleased; null when it cannot be built.
    static LevelCounterNode* create();

    void SetCompletedLevels(int count);
    // Rebuilt from the save each time, not yet opened.
    static kzUIPopup* Popup();

    kzLabel* GetLabel() const { return _label; }
    kzUILayoutableMenuItemSprite* GetIcon() const { return _icon; }

protected:
    LevelCounterNode() = default;
    bool init() override;

private:
    kzUILayoutableMenu* _menu = nullptr;
    kzUILayoutableMenuItemSprite* _icon = nullptr;
    kzLabel* _label = nullptr;
};

// The statistics of one family of packs: its title, its total and a line per level size.
std::string _GenString(const std::string& titleId, bool daily);
