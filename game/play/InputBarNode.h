#pragma once

#include <functional>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Rect.h"
#include "engine/widgets/Sprite.h"
#include "game/model/CType.h"
#include "game/play/InputBarItem.h"
#include "kzlib/ui/kzUILayoutableNode.h"

class kzLabel;

// The buttons the player picks a stroke's type from: light, block and the three marks, with
// the light and block counts against their target, remove buttons for the marks (shown while
// a mark's button is held), tooltips, and a pulsing highlight for the tutorial and the hints.
class InputBarNode : public kzUILayoutableNode {
public:
    using SelectFunction = std::function<bool(CType)>;
    using RemoveIndicatorFunction = std::function<void(CType)>;

    static constexpr float START_DELAY_INITIAL = 0.5f;
    static constexpr float START_DELAY_STEP = 0.1f;
    static constexpr float START_DURATION = 0.3f;
    static constexpr float LABEL_DELAY_INITIAL = 1.0f;
    static constexpr float LABEL_DURATION = 0.5f;
    static constexpr float HELP_TEXT_FADE_IN = 0.1f;
    static constexpr float HELP_TEXT_FADE_OUT = 0.1f;
    static constexpr float INDICATOR_REMOVER_FADE_IN = 0;
    static constexpr float INDICATOR_REMOVER_FADE_OUT = 0;
    // The indicator help text under the mark buttons, in both orientations.
    static constexpr float HELP_TEXT_SCALE_LANDSCAPE = 0.55f;
    static constexpr float HELP_TEXT_SCALE_PORTRAIT = 0.55f;
    // A press longer than this shows the tooltip (and a mark's remove button).
    static constexpr float LONG_PRESS = 0.16f;

    static InputBarNode* create(int inputMode, SelectFunction select, RemoveIndicatorFunction removeIndicator);

    void Reset();
    // n < 0: all.
    void SetNbActiveItems(int n, bool help);
    void SetItemCount(CType type, int count, int target);
    // CT_NONE removes it.
    void Highlight(CType type);
    void Layout(int orientation, const engine::Rect& rect, bool help);
    void SetEnabled(bool on, bool instant);
    // Every offered button has come in and sits where a finger finds it.
    bool IsSettled() const;
    void update(float dt) override;
    // A press on the type's button, as the button itself does.
    void Press(CType type);

    // The colour of a count against its target.
    static engine::Color3B CountColor(CType type, int count, int target);
    // The tooltip text's id for a held button (or remove button).
    static const char* TooltipTextId(CType type, bool remove);

    InputBarItem* GetItem(CType type);
    const std::vector<InputBarItem>& GetItems() const { return m_items; }
    CType GetSelectedType() const { return m_selectedType; }
    CType GetTooltipType() const { return m_tooltipType; }
    CType GetShownRemoveButton() const { return m_shownRemoveButton; }
    CType GetHighlightedType() const { return m_highlightedType; }
    kzLabel* GetLightBlockTooltip() const { return m_lightBlockTooltip; }
    kzLabel* GetMarkTooltip() const { return m_markTooltip; }
    engine::Sprite* GetHighlightSprite() const { return m_highlight.get(); }

private:
    InputBarNode() = default;
    bool _Init(int inputMode, SelectFunction select, RemoveIndicatorFunction removeIndicator);
    void _PlaceItems();
    void _ShowTooltip(kzLabel* tooltip, CType type, bool remove);
    static void _HideTooltip(kzLabel* tooltip);
    bool _AnyTouchDown() const;
    bool _IsLandscape() const;

    std::vector<InputBarItem> m_items;
    engine::RefPtr<engine::Sprite> m_highlight;
    kzLabel* m_lightBlockTooltip = nullptr;
    kzLabel* m_markTooltip = nullptr;
    CType m_pressedType = CT_NONE;
    CType m_selectedType = CT_NONE;
    CType m_removePressedType = CT_NONE;
    CType m_tooltipType = CT_NONE;
    bool m_removeTooltip = false;
    float m_pressTime = 0;
    bool m_indicatorHelp = false;
    CType m_shownRemoveButton = CT_NONE;
    CType m_highlightedType = CT_NONE;
    int m_inputMode = 1;
    SelectFunction m_select;
    RemoveIndicatorFunction m_removeIndicator;
};
