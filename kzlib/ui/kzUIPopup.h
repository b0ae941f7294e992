#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color4B.h"
#include "engine/core/Rect.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Node.h"
#include "kzlib/ui/kzResolutionChangeListener.h"
#include "kzlib/ui/kzUIPopupParams.h"
#include "kzlib/ui/kzUIType.h"

namespace engine {
class Menu;
class MenuItem;
class MenuItemSprite;
class Sprite;
}  // namespace engine
class kzLabel;
class kzSwipe;
class kzUILayoutableMenu;

// A modal popup. Create it, fill params, Open it: it builds its nodes, takes a button layer one
// above the screen (only its buttons answer), lays itself out from the safe area and slides in.
// From Open on it deletes itself when its closing ends, so the caller must not keep the pointer;
// a popup created and never opened is the caller's to delete. The opened ones are listed, oldest
// first, from their opening until their closing starts.
class kzUIPopup : public kzResolutionChangeListener {
public:
    static constexpr float OPEN_TIME = 0.45f;
    static constexpr float CLOSE_TIME = 0.3f;
    // Tags of the parts that layouts and button sizing look for.
    static constexpr int BUTTON_CONTENT_TAG = 105;
    static constexpr int BUTTON_CONTENT_TAG_2 = 107;
    static constexpr int BUTTON_BG_TAG = 106;
    static constexpr int TOP_TAG = 939087237;
    static constexpr int MIDDLE_TAG = 709684165;
    static constexpr int BOTTOM_TAG = 846434342;
    static constexpr int SCENE_Z_ORDER = 100;
    // The finger's reach around a popup button, in button sizes.
    static constexpr float BUTTON_HIT_SIZE_FACTOR = 1.4f;
    // What a line of additionalNodeLines measures in a popup without text, in its own units.
    static constexpr float LINE_HEIGHT_WITHOUT_TEXT = 50.0f;
    // The most of the box's width a row of buttons is drawn across.
    static constexpr float ROW_SHARE = 0.94f;

    // The game sets its own before any popup exists.
    static inline engine::Color4B DEFAULT_FULLSCREEN_BG_COLOR{255, 255, 255, 155};

    static kzUIPopup* Create(const std::string& name);

    ~kzUIPopup() override;
    kzUIPopup(const kzUIPopup&) = delete;
    kzUIPopup& operator=(const kzUIPopup&) = delete;

    // An opened popup lays itself out again; a closing one only moves its parts to where they
    // leave to.
    void OnResolutionChange() override;
    // Popups follow a resolution change before everything else.
    int GetRCLPriority() override { return 1; }

    kzUIPopup* Open();
    // Only an opened popup closes, once; it no longer exists when the closing has ended (at
    // once when immediately).
    virtual void Close(bool immediately);

    // Closes every opened popup at once, oldest first.
    static void ForceCloseAllPopups();
    static kzUIPopup* FindOpenedPopupByName(const std::string& name);
    // The highest layer; on equal layers the one opened later.
    static kzUIPopup* FindTopMostPopup();
    static bool IsAnyPopupOpened() { return !_opened_popups.empty(); }
    // A finger is scrolling the popup.
    bool IsSwipeActive() const;

    // A text button whose press sends message with uiType.
    static engine::MenuItemSprite* CreateButton(engine::Menu* menu, const std::string& text, const std::string& message,
                                                kzUIPopupBtnType bgType, kzUIType uiType);
    static engine::MenuItemSprite* CreateButton(engine::Menu* menu, const std::string& text,
                                                std::function<void()> callback, kzUIPopupBtnType bgType, float scale);
    // The core: content (tagged BUTTON_CONTENT_TAG) on a stretched button background.
    static engine::MenuItemSprite* CreateButton(engine::Menu* menu, engine::Node* content,
                                                std::function<void()> callback, kzUIPopupBtnType bgType);
    // Sizes a button around its content; a negative width or height is the content's own.
    static void AutoLayoutButton(engine::MenuItemSprite* item, float width, float height);
    // The UI scale: the safe width in reference sizes, less on wider screens.
    static float ScaleDependingOnFontAndAspectRatio(float factor);

    engine::MenuItemSprite* GetButtonSprite(int index);
    engine::Rect GetBoundingBox();
    void SetVisible(bool visible);
    void DebugDraw();
    void _RestoreDefaultParams() { params = kzUIPopupParams(); }

    int GetLayer() const { return layer; }
    engine::Node* GetMainNode() const { return mainNode.get(); }
    engine::Node* GetInnerNode() const { return innerNode; }
    engine::Node* GetBoxNode() const { return boxNode; }
    engine::Node* GetBordersNode() const { return bordersNode; }
    engine::Sprite* GetFullscreenBgSprite() const { return fullscreenBgSprite; }
    kzLabel* GetTextLabel() const { return textLabel; }
    engine::MenuItem* GetOutsideCloser() const { return outsideCloser; }
    kzSwipe* GetSwipe() const { return swipe.get(); }
    const engine::Vec2& GetContentOpenPos() const { return contentOpenPos; }
    const engine::Vec2& GetBoxOpenPos() const { return boxOpenPos; }

    kzUIPopupParams params;
    engine::Color4B fullscreenBgColor = DEFAULT_FULLSCREEN_BG_COLOR;

protected:
    kzUIPopup();

    bool _IsOpen() const;
    static void _AddToPopupList(kzUIPopup* popup);
    static void _RemoveFromPopupList(kzUIPopup* popup);
    static void _UpdatePopupsVisibility();

    void _SetPopupLayout();
    float _LaunchTweens(bool opening);
    void _AddFixedNodes(engine::Node* node, int position);

    // Retained: the node tree is the popup's until the popup is deleted.
    engine::RefPtr<engine::Node> mainNode;
    engine::Node* innerNode = nullptr;
    engine::Node* boxNode = nullptr;
    engine::Node* bordersNode = nullptr;
    engine::Sprite* fullscreenBgSprite = nullptr;
    kzUILayoutableMenu* buttonsMenu = nullptr;
    int layer = -1;
    kzLabel* textLabel = nullptr;
    engine::Vec2 contentClosedPos;
    engine::Vec2 contentOpenPos;
    engine::Vec2 boxClosedPos;
    engine::Vec2 boxOpenPos;
    std::unique_ptr<kzSwipe> swipe;
    engine::MenuItem* outsideCloser = nullptr;

private:
    void _BuildTint();
    void _BuildOutsideCloser();
    void _BuildBox();
    void _BuildButtons();
    void _BuildText();
    void _CheckButtonMessages() const;
    void _OnOutsideTap();
    void _CloseEnd();

    // Layout steps; sizes in screen pixels unless said otherwise.
    float _LayoutText(float textWidth, float scale);
    float _LayoutButtons(float y, float boxWidth, float scale, float lineHeight);
    float _LayoutAdditionalNode(float y, float textWidth, float scale, float lineHeight);
    void _LayoutBackground(float width, float height, float scale, float& top, float& bottom);
    void _LayoutPositions(float boxHeight);
    void _LayoutScrolling(float top, float bottom);
    void _LayoutTint();

    static inline std::vector<kzUIPopup*> _opened_popups;
};
