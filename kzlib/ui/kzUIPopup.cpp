/*
 * Builds a popup's node tree from its parameters, lays it out for the current screen, tweens it in
 * and out and deletes the popup once it has closed. Open builds the parts, enters the popup in a
 * static list, then lays out and starts the tweens; Close takes it off the list before the closing
 * tweens and frees it after them. Being on that list is what counts as open: repeated closes,
 * visibility and the choice between open and closed positions go by it. The layout stacks the
 * content upward, measures it and sizes the box around it.
 */
#include "kzlib/ui/kzUIPopup.h"

#include <algorithm>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/input/Touch.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/Scale9Sprite.h"
#include "engine/widgets/Sprite.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/core/kzMath.h"
#include "kzlib/ui/kzButtonLayerListener.h"
#include "kzlib/ui/kzButtonLayerSelector.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzMenuItemSprite.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzSwipe.h"
#include "kzlib/ui/kzTween.h"
#include "kzlib/ui/kzUI.h"
#include "kzlib/ui/kzUILayoutableMenu.h"

namespace {

const engine::Color3B TEXT_COLOR(186, 178, 151);
const engine::Color3B BUTTON_TEXT_COLOR(255, 213, 0);
const engine::Color3B BUTTON_BG_COLOR(186, 178, 151);
// Margins in safe heights; the second constant is not quite the first.
constexpr float MARGIN = 0.02f;
constexpr float MARGIN_2 = 0.02000001f;
// Above this safe aspect ratio the wide widths apply, when given.
constexpr float WIDE_ASPECT_RATIO = 1.7f;

// _OnOutsideTap compares this with the popup's own layer, so without a selector only a popup on
// layer 0 reacts to a tap outside.
int _CurrentLayer() {
    const kzButtonLayerSelector* selector = kzButtonLayerSelector::Get();
    return selector != nullptr ? selector->currentLayer : 0;
}

engine::Rect _WorldBox(const engine::Node* node) {
    engine::Rect box;
    if (node != nullptr) {
        kzScenix::ComputeBoundingBoxRecursively(node, box, true);
    }
    return box;
}

// Replaces a missing frame by an empty sprite, so the builders can tag, name and add the result
// without a null check.
engine::Scale9Sprite* _NineSliceOrEmpty(engine::SpriteFrame* frame, const engine::Rect& caps, const std::string& name) {
    engine::Scale9Sprite* sprite = frame != nullptr ? engine::Scale9Sprite::createWithSpriteFrame(frame, caps) : nullptr;
    if (sprite == nullptr) {
        kzLogError("kzUIPopup: no sprite frame %s, the part stays empty", name.c_str());
        sprite = engine::Scale9Sprite::create();
    }
    return sprite;
}

// Every layered menu of the subtree is disabled and stops following the button layers.
void _SilenceMenus(engine::Node* node) {
    if (node == nullptr) {
        return;
    }
    // Menus are recognised by the listener interface, not by their class. The walk goes on below a
    // match, so menus nested in other menus are reached too.
    if (auto* listener = dynamic_cast<kzButtonLayerListener*>(node)) {
        listener->SetEnable(false);
        if (kzButtonLayerSelector* selector = kzButtonLayerSelector::Get()) {
            selector->RemoveListener(listener);
        }
    }
    for (engine::Node* child : node->getChildren()) {
        _SilenceMenus(child);
    }
}

}  // namespace

// The popup is a plain heap object that deletes itself at the end of Close. Close returns at once
// for a popup that was never opened, so such a popup is not freed that way.
kzUIPopup* kzUIPopup::Create(const std::string& name) {
    kzUIPopup* popup = new kzUIPopup();
    popup->params.name = name;
    return popup;
}

kzUIPopup::kzUIPopup() = default;

// Both steps matter when the popup is deleted by another way than _CloseEnd: a pointer left in the
// static list would be followed by the next visibility update, and a tree left in the scene would
// keep the closer's callback to this object.
kzUIPopup::~kzUIPopup() {
    _RemoveFromPopupList(this);
    if (mainNode && mainNode->getParent() != nullptr) {
        mainNode->removeFromParent();
    }
}

kzUIPopup* kzUIPopup::Open() {
    if (mainNode) {
        // Building the tree again would leave the first one behind.
        kzLogError("already used popup");
        return this;
    }
    _CheckButtonMessages();
    // Draw order under this node: tint and outside closer 0, box 1, content 2, borders 3. In a
    // scrollable popup whose content fits, _LayoutScrolling raises the content to 4, above the
    // borders.
    mainNode = kzScenix::Node("popup main (" + params.name + ")");
    if (params.fullscreenBg) {
        _BuildTint();
    }
    if (params.tapOutsideCloses) {
        _BuildOutsideCloser();
    }
    _BuildBox();
    innerNode = kzScenix::Node("popup_inner");
    innerNode->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    innerNode->setCascadeOpacityEnabled(true);
    mainNode->addChild(innerNode, 2);
    if (!params.buttons.empty()) {
        _BuildButtons();
    }
    if (!params.text.empty()) {
        _BuildText();
    }
    if (params.additionalNode != nullptr) {
        if (params.additionalNode->getParent() != nullptr) {
            kzLogError("additional node already has a parent?");
            // Detached without cleanup, so that the actions running on the node survive the change
            // of parent.
            params.additionalNode->removeFromParentAndCleanup(false);
        }
        innerNode->addChild(params.additionalNode);
    }
    if (params.scrollable) {
        swipe = std::make_unique<kzSwipe>();
        swipe->friction = 5.0f;
    }

    engine::Scene* scene = kzGame::Get() != nullptr ? kzGame::Get()->GetScene()
                                                   : engine::Director::getInstance()->getRunningScene();
    if (scene != nullptr) {
        scene->addChild(mainNode.get(), SCENE_Z_ORDER);
    } else {
        kzLogError("kzUIPopup: no scene to show %s in", params.name.c_str());
    }
    // Settled before the popup enters the list, because the visibility rule there compares layers;
    // the buttons' menu and the selector get the same value afterwards. -1 asks for the layer
    // above the current one.
    layer = params.buttonLayer != -1 ? params.buttonLayer : kzButtonLayerSelector::LayerAboveCurrent();
    _AddToPopupList(this);
    if (kzGame* game = kzGame::Get()) {
        game->UICallback("", OPEN_POPUP);
    }
    // The order matters. The popup is on the list already, so the layout puts the parts at their
    // open positions with full opacity; _LaunchTweens then sets them back to the closed positions
    // at opacity 0 and moves them in. The other way round, the layout's stopAllActions would end
    // the tweens at once.
    _SetPopupLayout();
    _LaunchTweens(true);
    if (kzButtonLayerSelector* selector = kzButtonLayerSelector::Get()) {
        selector->Add(layer);
    }
    if (params.onOpen) {
        params.onOpen();
    }
    return this;
}

void kzUIPopup::_CheckButtonMessages() const {
    // Buttons rely on the router's auto-close, which reads only short messages.
    for (const kzUIPopupButtonDef& def : params.buttons) {
        // Length of the message as _BuildButtons composes it, the 1 being the colon: the popup
        // "shop" with the button message "buy" gives 4 + 1 + 3 = 8.
        const size_t length = params.name.size() + 1 + def.message.size();
        if (length > kzUI::MAX_AUTO_CLOSE_MESSAGE && params.autoClose) {
            kzLogError("kzUIPopup: button message %s:%s is too long to close its popup", params.name.c_str(),
                       def.message.c_str());
        }
    }
}

void kzUIPopup::_BuildTint() {
    engine::Texture2D* blank = kzGraphics::Get() != nullptr ? kzGraphics::Get()->blankTexture : nullptr;
    fullscreenBgSprite = blank != nullptr ? engine::Sprite::createWithTexture(blank) : engine::Sprite::create();
    fullscreenBgSprite->setName("popup fs bg");
    // With its bottom left corner at the origin, the tint only has to be stretched by _LayoutTint
    // and never moved.
    fullscreenBgSprite->setAnchorPoint(engine::Vec2());
    fullscreenBgSprite->setPosition(engine::Vec2());
    fullscreenBgSprite->setColor(engine::Color3B(fullscreenBgColor.r, fullscreenBgColor.g, fullscreenBgColor.b));
    fullscreenBgSprite->setOpacity(fullscreenBgColor.a);
    mainNode->addChild(fullscreenBgSprite, 0);
}

void kzUIPopup::_BuildOutsideCloser() {
    outsideCloser = engine::MenuItem::create([this](engine::Ref*) { _OnOutsideTap(); });
    outsideCloser->setName("outside_closer mi");
    outsideCloser->setAnchorPoint(engine::Vec2());
    // A plain menu: button layers must not disable it, the popup checks its layer itself.
    engine::Menu* menu = engine::Menu::create();
    menu->setName("outside_closer");
    menu->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    menu->setContentSize(engine::Size());
    if (kzGraphics* graphics = kzGraphics::Get()) {
        menu->setPosition(graphics->origin);
    }
    menu->addChild(outsideCloser);
    mainNode->addChild(menu, 0);
}

void kzUIPopup::_BuildBox() {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(params.bgFrame);
    engine::Rect caps;
    if (frame != nullptr) {
        const engine::Size size = frame->getRect().size;
        const engine::Size& ref = params.bgCapsRefSize;
        const engine::Rect& c = params.bgCaps;
        // The caps' width and height are end coordinates.
        caps = engine::Rect(size.width * c.origin.x / ref.width, size.height * c.origin.y / ref.height,
                            size.width * (c.size.width - c.origin.x) / ref.width,
                            size.height * (c.size.height - c.origin.y) / ref.height);
    }
    if (!params.showTopAndBottomAboveInner) {
        boxNode = _NineSliceOrEmpty(frame, caps, params.bgFrame);
    } else {
        boxNode = engine::Node::create();
        boxNode->setCascadeOpacityEnabled(true);
        bordersNode = kzScenix::Node("popup small bg borders");
        bordersNode->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        bordersNode->setCascadeOpacityEnabled(true);
        // Makes one band of the split box. The tag is how _LayoutBackground finds the band again.
        // The top band hangs from its upper edge and the bottom one stands on its lower edge, so
        // the rim stays put when a band is resized. The middle goes into boxNode, below the
        // content, the other two into bordersNode, above it.
        const auto part = [&](kzUIPosition band, int tag, const char* name, float anchorY, engine::Node* parent) {
            engine::Scale9Sprite* sprite = frame != nullptr ? kzScenix::GenSubScale9Sprite(frame, caps, band) : nullptr;
            if (sprite == nullptr) {
                sprite = _NineSliceOrEmpty(nullptr, caps, params.bgFrame);
            }
            sprite->setTag(tag);
            sprite->setName(name);
            sprite->setAnchorPoint(engine::Vec2(0.5f, anchorY));
            parent->addChild(sprite);
            _AddFixedNodes(sprite, band);
        };
        part(UIPOS_START, TOP_TAG, "top", 1.0f, bordersNode);
        part(UIPOS_CENTER, MIDDLE_TAG, "middle", 0.5f, boxNode);
        part(UIPOS_END, BOTTOM_TAG, "bottom", 0.0f, bordersNode);
        mainNode->addChild(bordersNode, 3);
    }
    boxNode->setName("popup small bg");
    boxNode->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    boxNode->setPosition(engine::Vec2());
    mainNode->addChild(boxNode, 1);
}

// Called for the bands of the split box only; when the box is a single sprite, the fixed nodes are
// not added to it.
void kzUIPopup::_AddFixedNodes(engine::Node* node, int position) {
    for (const kzUIPopupFixedNode& fixed : params.fixedNodes) {
        if (fixed.position == position && fixed.node != nullptr) {
            node->addChild(fixed.node);
        }
    }
}

void kzUIPopup::_BuildButtons() {
    buttonsMenu = kzUI::CreateMenu(innerNode, "buttons node");
    for (const kzUIPopupButtonDef& def : params.buttons) {
        engine::MenuItemSprite* item =
            CreateButton(buttonsMenu, def.text, params.name + ":" + def.message, def.bgType, def.uiType);
        item->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        item->setScale(def.scale);
    }
}

void kzUIPopup::_BuildText() {
    textLabel = kzLabel::create(params.text, static_cast<engine::TextHAlignment>(params.textAlignment), 0, engine::Vec2());
    if (textLabel == nullptr) {
        kzLogError("kzUIPopup: no font for the text of %s", params.name.c_str());
        return;
    }
    textLabel->setName("popup text");
    // Anchored at the middle of its lower edge: the layout puts the label at the height the rows
    // below have reached, and the text extends upward from there.
    textLabel->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    textLabel->setColor(TEXT_COLOR);
    innerNode->addChild(textLabel);
}

engine::MenuItemSprite* kzUIPopup::CreateButton(engine::Menu* menu, const std::string& text,
                                                const std::string& message, kzUIPopupBtnType bgType,
                                                kzUIType uiType) {
    // The callback holds copies of the message and type and no pointer to the popup, because
    // handling the message may close and delete the popup.
    engine::MenuItemSprite* item = CreateButton(
        menu, text,
        [message, uiType] {
            kzUI* ui = kzUI::Get();
            if (ui == nullptr) {
                kzLogError("kzUIPopup: no UI manager for %s", message.c_str());
                return;
            }
            // The test for an empty message comes first, as back() needs at least one character. A
            // message ending in a colon is still sent; only the complaint about a missing handler
            // is left out.
            if (!message.empty() && !ui->UICallback(message, uiType) && message.back() != ':') {
                kzLogError("unhandled ui message %s (popup)", message.c_str());
            }
        },
        bgType, 1.0f);
    item->setName("mi " + message);
    if (engine::Node* background = item->getNormalImage()) {
        background->setName(message);
    }
    return item;
}

engine::MenuItemSprite* kzUIPopup::CreateButton(engine::Menu* menu, const std::string& text,
                                                std::function<void()> callback, kzUIPopupBtnType bgType, float scale) {
    engine::Node* content = kzLabel::create(text, engine::TextHAlignment::Left, 0, engine::Vec2());
    if (content == nullptr) {
        kzLogError("kzUIPopup: no font for the button %s", text.c_str());
        content = engine::Node::create();
    }
    content->setColor(BUTTON_TEXT_COLOR);
    // The scale goes on the content, not on the item. AutoLayoutButton multiplies it in when it
    // has to measure the content itself.
    content->setScale(scale);
    return CreateButton(menu, content, std::move(callback), bgType);
}

engine::MenuItemSprite* kzUIPopup::CreateButton(engine::Menu* menu, engine::Node* content,
                                                std::function<void()> callback, kzUIPopupBtnType bgType) {
    content->setTag(BUTTON_CONTENT_TAG);
    std::string frameName;
    if (bgType == RED) {
        frameName = "popup_button_red";
    } else if (bgType == GREEN) {
        frameName = "popup_button_green";
    } else {
        kzLogError("unsupported bg_type");
    }
    std::string normalName = frameName + ".png";
    std::string pressedName = frameName + "_down.png";
    if (frameName.find(".png") != std::string::npos) {
        normalName = frameName;
        pressedName.clear();
    }
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    const auto background = [&](const std::string& name) -> engine::Scale9Sprite* {
        engine::SpriteFrame* frame = frames.getSpriteFrameByName(name);
        engine::Rect caps;
        if (frame != nullptr) {
            const engine::Size size = frame->getRect().size;
            // Keeps equal borders around a stretchable middle. On a frame of 51 by 66 the middle
            // starts at (22, 22) and is 7 by 22, which leaves 51 - 22 - 7 = 22 on the right and 66
            // - 22 - 22 = 22 on the far vertical side; other frame sizes scale in proportion.
            caps = engine::Rect(size.width * 22 / 51, size.height * 22 / 66, size.width * 7 / 51, size.height * 22 / 66);
        }
        engine::Scale9Sprite* sprite = _NineSliceOrEmpty(frame, caps, name);
        sprite->setTag(BUTTON_BG_TAG);
        sprite->setColor(BUTTON_BG_COLOR);
        return sprite;
    };
    engine::Scale9Sprite* normal = background(normalName);
    engine::Scale9Sprite* pressed = pressedName.empty() ? nullptr : background(pressedName);
    kzMenuItemSprite* item = kzMenuItemSprite::create(normal, pressed, [callback](engine::Ref*) {
        if (callback) {
            callback();
        }
    });
    item->addChild(content);
    item->setHitSizeFactor(BUTTON_HIT_SIZE_FACTOR);
    // With a null menu the item has no parent yet, and the caller has to add it to one.
    if (menu != nullptr) {
        menu->addChild(item);
    }
    return item;
}

// A negative width or height means the content's own scaled size. The button gets 1.25 content
// heights of room on either side: a content of 100 by 20 makes a button 100 + 2.5 * 20 = 150 wide.
// The button's height is left as it is.
void kzUIPopup::AutoLayoutButton(engine::MenuItemSprite* item, float width, float height) {
    engine::Node* content = item->getChildByTag(BUTTON_CONTENT_TAG);
    if (content == nullptr) {
        return;
    }
    if (width < 0) {
        width = content->getContentSize().width * content->getScaleX();
    }
    if (height < 0) {
        height = content->getContentSize().height * content->getScaleY();
    }
    const engine::Size size(width + 2.5f * height, item->getContentSize().height);
    // Only backgrounds carrying this tag are stretched; an image of another kind keeps its size
    // although the item around it changes.
    if (engine::Node* normal = item->getNormalImage(); normal != nullptr && normal->getTag() == BUTTON_BG_TAG) {
        normal->setContentSize(size);
    }
    content->setPosition(size.width / 2, size.height / 2);
    if (engine::Node* pressed = item->getSelectedImage(); pressed != nullptr && pressed->getTag() == BUTTON_BG_TAG) {
        pressed->setContentSize(size);
    }
    item->setContentSize(size);
}

float kzUIPopup::ScaleDependingOnFontAndAspectRatio(float factor) {
    const kzGraphics* graphics = kzGraphics::Get();
    if (graphics == nullptr) {
        kzLogError("kzUIPopup: no screen metrics, scale 1");
        // The layout steps divide by the scale, so the fallback has to be a usable number and not
        // 0.
        return 1.0f;
    }
    const float r = kzMath::ChangeInterval(graphics->aspectRatio, 0.5f, 2.0f, 15.0f, 30.0f, false);
    return graphics->resolution.width * factor / r / kzUI::GetRefSize();
}

engine::MenuItemSprite* kzUIPopup::GetButtonSprite(int index) {
    if (buttonsMenu == nullptr) {
        kzLogError("No buttons node?");
        return nullptr;
    }
    const std::vector<engine::Node*>& items = buttonsMenu->getChildren();
    // The index counts the menu's children from 0. The sign is tested first, as a negative number
    // cast to size_t would become a huge one.
    if (index < 0 || static_cast<size_t>(index) >= items.size()) {
        kzLogError("kzUIPopup: no button %d in %s", index, params.name.c_str());
        return nullptr;
    }
    return dynamic_cast<engine::MenuItemSprite*>(items[static_cast<size_t>(index)]);
}

// In the split box the top and bottom bands lie in bordersNode and reach the outer edges, while
// boxNode holds just the middle band, so the borders give the full box.
engine::Rect kzUIPopup::GetBoundingBox() { return _WorldBox(bordersNode != nullptr ? bordersNode : boxNode); }

void kzUIPopup::SetVisible(bool visible) {
    if (mainNode) {
        mainNode->setVisible(visible);
    }
}

void kzUIPopup::DebugDraw() {
    if (mainNode) {
        kzScenix::LogHierarchy(mainNode.get(), kzScenix::DEBUG_DRAW_NONE, true);
    }
}

bool kzUIPopup::IsSwipeActive() const { return swipe != nullptr && swipe->IsActive(); }

void kzUIPopup::OnResolutionChange() {
    if (!mainNode) {
        return;
    }
    // The hook runs before the layout, so parameters it changes are used at once. A closing popup
    // is laid out again too, but its hook is not called any more.
    if (_IsOpen() && params.onResolutionChange) {
        params.onResolutionChange();
    }
    _SetPopupLayout();
}

void kzUIPopup::_OnOutsideTap() {
    // The closer's menu does not follow the button layers, so taps arrive even while another popup
    // lies above; this test drops them.
    if (layer != _CurrentLayer()) {
        return;
    }
    // The releasing touch is still on the view while its release is dispatched; it must be the
    // only finger. It is read here rather than from the gestures, which a tap shorter than a
    // frame has not reached yet.
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    int fingers = 0;
    for (const engine::Touch* touch : view != nullptr ? view->getAllTouches() : std::vector<engine::Touch*>()) {
        // Each comparison adds 0 or 1. A total of 0 or of 2 and more leaves the popup open.
        fingers += touch->getSource() == 0;
    }
    if (fingers != 1) {
        return;
    }
    // The closer spans the whole safe area, box included, so a tap on the popup's own background
    // can arrive here and has to be told apart by its position.
    const engine::Vec2 point = outsideCloser->convertToWorldSpace(outsideCloser->getTouchLocation());
    if (!GetBoundingBox().containsPoint(point)) {
        Close(false);
    }
}

void kzUIPopup::Close(bool immediately) {
    if (!_IsOpen()) {
        return;
    }
    // Runs while the popup is still on the list, so a search by name from the callback can find
    // it. Once it is off the list, a further Close returns at the first test.
    if (params.onClose) {
        params.onClose();
    }
    _RemoveFromPopupList(this);
    if (kzButtonLayerSelector* selector = kzButtonLayerSelector::Get()) {
        selector->Remove(layer);
    }
    // Stops the swipe's move back too, which would fight the closing move.
    swipe.reset();
    // A popup opened meanwhile takes this layer again: nothing of this one may answer it.
    _SilenceMenus(mainNode.get());
    // The closer sits in a plain menu, which _SilenceMenus passes over, so its item is disabled
    // separately.
    if (outsideCloser != nullptr) {
        outsideCloser->setEnabled(false);
    }
    if (immediately || !mainNode) {
        _CloseEnd();
        return;
    }
    const float duration = _LaunchTweens(false);
    // Should the tree go away before the close ends (the scene torn down), the popup goes with
    // its last action.
    struct Owner {
        kzUIPopup* popup = nullptr;
        ~Owner() { delete popup; }
    };
    // The callback may be copied, and all copies share this one Owner. The popup is therefore
    // deleted once at most, when the last copy goes.
    auto owner = std::make_shared<Owner>();
    owner->popup = this;
    mainNode->runAction(engine::Sequence::create(engine::DelayTime::create(duration), engine::CallFunc::create([owner] {
                                                     // The pointer is taken out before _CloseEnd deletes
                                                     // the popup. Otherwise the Owner's destructor would
                                                     // delete it a second time when the action is
                                                     // released.
                                                     kzUIPopup* popup = std::exchange(owner->popup, nullptr);
                                                     popup->_CloseEnd();
                                                 })));
}

void kzUIPopup::_CloseEnd() {
    // Removed whether or not its parent runs: the closer's callback points at this popup.
    if (mainNode && mainNode->getParent() != nullptr) {
        mainNode->removeFromParent();
    }
    mainNode.reset();
    // No member may be used after this, and a caller of Close(true) must treat its pointer as dead
    // as well.
    delete this;
}

void kzUIPopup::ForceCloseAllPopups() {
    // Close takes the popup off the list and deletes it, so the loop reads the front anew each
    // time instead of holding an iterator. Popups opened by a callback meanwhile are closed too.
    while (!_opened_popups.empty()) {
        _opened_popups.front()->Close(true);
    }
}

kzUIPopup* kzUIPopup::FindOpenedPopupByName(const std::string& name) {
    for (kzUIPopup* popup : _opened_popups) {
        if (popup->params.name == name) {
            return popup;
        }
    }
    return nullptr;
}

kzUIPopup* kzUIPopup::FindTopMostPopup() {
    kzUIPopup* top = nullptr;
    for (kzUIPopup* popup : _opened_popups) {
        // With equal layers the popup opened later wins: for layers 1, 2 and 2 the third one is
        // returned.
        if (top == nullptr || popup->layer >= top->layer) {
            top = popup;
        }
    }
    return top;
}

bool kzUIPopup::_IsOpen() const {
    return std::find(_opened_popups.begin(), _opened_popups.end(), this) != _opened_popups.end();
}

void kzUIPopup::_AddToPopupList(kzUIPopup* popup) {
    _opened_popups.push_back(popup);
    _UpdatePopupsVisibility();
}

void kzUIPopup::_RemoveFromPopupList(kzUIPopup* popup) {
    std::erase(_opened_popups, popup);
    _UpdatePopupsVisibility();
}

// Works out visibility afresh for the whole list at each change. With layers 1, 2 and 3, where the
// second hides lower ones, the limit is 2 and only the first is hidden. A popup that has left the
// list keeps the visibility it had, so it can fade out as it was.
void kzUIPopup::_UpdatePopupsVisibility() {
    int hidingLayer = -1;
    for (const kzUIPopup* popup : _opened_popups) {
        if (popup->params.hideLowerPopups) {
            hidingLayer = std::max(hidingLayer, popup->layer);
        }
    }
    for (kzUIPopup* popup : _opened_popups) {
        popup->SetVisible(popup->layer >= hidingLayer);
    }
}

// Starts fade and move together on each part and returns their duration, which Close uses as its
// wait before the popup is deleted. A null node is skipped, since borders and tint are optional.
float kzUIPopup::_LaunchTweens(bool opening) {
    const float duration = opening ? OPEN_TIME : CLOSE_TIME;
    const int tween = opening ? params.openTween : params.closeTween;
    const auto launch = [&](engine::Node* node, std::uint8_t openOpacity, const engine::Vec2* from,
                            const engine::Vec2* to) {
        if (node == nullptr) {
            return;
        }
        if (opening) {
            node->setOpacity(0);
        }
        engine::ActionInterval* fade = engine::FadeTo::create(duration, opening ? openOpacity : 0);
        // The fade takes the type that NoBack makes of the tween, the move the type as given. If
        // no eased action comes back, the plain fade is used.
        if (engine::ActionInterval* eased = kzTween::Tween(fade, kzTween::NoBack(static_cast<kzTweenType>(tween)))) {
            fade = eased;
        }
        engine::ActionInterval* move = nullptr;
        if (from != nullptr) {
            node->setPosition(*from);
            move = kzTween::Tween(engine::MoveTo::create(duration, *to), tween);
        }
        // Without a move, as for the tint, the fade runs alone and the position is left untouched.
        node->runAction(move != nullptr ? static_cast<engine::Action*>(engine::Spawn::create(fade, move)) : fade);
    };
    if (opening) {
        launch(innerNode, 255, &contentClosedPos, &contentOpenPos);
        launch(boxNode, 255, &boxClosedPos, &boxOpenPos);
        launch(bordersNode, 255, &boxClosedPos, &boxOpenPos);
    } else {
        // Scrolled content leaves by the same distance as unscrolled content.
        const engine::Vec2 from = innerNode->getPosition();
        // With the open position at 400, the closed one at 1000 and the content scrolled to 550,
        // the target is 1000 + (550 - 400) = 1150, again a way of 600.
        const engine::Vec2 to = contentClosedPos + (from - contentOpenPos);
        launch(innerNode, 0, &from, &to);
        const engine::Vec2 box = boxNode->getPosition();
        launch(boxNode, 0, &box, &boxClosedPos);
        if (bordersNode != nullptr) {
            const engine::Vec2 borders = bordersNode->getPosition();
            launch(bordersNode, 0, &borders, &boxClosedPos);
        }
    }
    // The tint returns to its own alpha, not to 255, or it would cover the scene completely.
    launch(fullscreenBgSprite, fullscreenBgColor.a, nullptr, nullptr);
    return duration;
}

void kzUIPopup::_SetPopupLayout() {
    kzGraphics* graphics = kzGraphics::Get();
    if (graphics == nullptr || !mainNode) {
        kzLogError("kzUIPopup: no screen metrics to lay %s out", params.name.c_str());
        return;
    }
    if (params.scrollable && !params.showTopAndBottomAboveInner) {
        kzLogError("combination of scroll and above inner invalid");
    }
    const float sw = graphics->resolution.width;
    const float sh = graphics->resolution.height;
    const bool landscape = graphics->orientation == kzGraphics::LANDSCAPE;
    float textWidth = landscape ? params.vpInnerWidthLandscape : params.vpInnerWidthPortrait;
    float boxWidth = landscape ? params.vpOuterWidthLandscape : params.vpOuterWidthPortrait;
    // The wide widths replace the portrait or landscape ones one by one, so giving only the outer
    // width leaves the inner one as chosen above.
    if (graphics->aspectRatio > WIDE_ASPECT_RATIO) {
        if (params.vpOuterWidthWide > 0) {
            boxWidth = params.vpOuterWidthWide;
        }
        if (params.vpInnerWidthWide > 0) {
            textWidth = params.vpInnerWidthWide;
        }
    }
    if (outsideCloser != nullptr) {
        outsideCloser->setContentSize(graphics->resolution);
        outsideCloser->getParent()->setPosition(graphics->origin);
    }

    // The rows are stacked in the inner node's own units, while _LayoutButtons measures its menu
    // in world space. The two agree only at scale 1, so a scale left by the previous layout has to
    // go first.
    innerNode->setScale(1.0f);
    float scale = ScaleDependingOnFontAndAspectRatio(params.scale);
    const float lineHeight = _LayoutText(textWidth, scale);
    const float m = MARGIN * sh;
    float y = m / 2;
    // Rows are stacked from the bottom up: buttons, additional node, text. Each step returns the
    // height at which the next one starts, or y unchanged when its part is absent.
    y = _LayoutButtons(y, boxWidth, scale, lineHeight);
    y = _LayoutAdditionalNode(y, textWidth, scale, lineHeight);
    if (textLabel != nullptr) {
        textLabel->setPosition(0, y);
    }

    innerNode->setPosition(engine::Vec2());
    innerNode->setScale(scale);
    engine::Rect r = _WorldBox(innerNode);
    const float padding = m + 2 * MARGIN_2 * sh;
    if (padding + r.size.height > params.maxHeight * sh) {
        // With a safe height of 1000, a maxHeight of 0.9 and content 1140 high, the padding of
        // about 60 makes 1200, so the scale is multiplied by 900 / 1200 = 0.75 and the content
        // becomes 855 high. The padding itself is not scaled. Scale and box are read again because
        // the background is built from both.
        innerNode->setScale(innerNode->getScaleX() * params.maxHeight * sh / (padding + r.size.height));
        scale = innerNode->getScaleX();
        r = _WorldBox(innerNode);
    }

    const float width = boxWidth * sw;
    const float height = std::min(padding + r.size.height + params.additionalHeight, sh);
    float top = 0;
    float bottom = 0;
    _LayoutBackground(width, height, scale, top, bottom);
    _LayoutPositions(height);

    for (engine::Node* part : {innerNode, boxNode, bordersNode}) {
        if (part == nullptr) {
            continue;
        }
        // A running move would pull the part away from the position set below. During a close the
        // parts thus jump to their closed positions, but the popup is still deleted on time, as
        // the closing sequence runs on mainNode.
        part->stopAllActions();
        // A resolution change during the opening must not leave the parts faded.
        if (_IsOpen()) {
            part->setOpacity(255);
        }
    }
    const bool open = _IsOpen();
    innerNode->setPosition(open ? contentOpenPos : contentClosedPos);
    boxNode->setPosition(open ? boxOpenPos : boxClosedPos);
    if (bordersNode != nullptr) {
        bordersNode->setPosition(open ? boxOpenPos : boxClosedPos);
    }
    // A closing popup has no swipe any more and must not start scrolling again.
    if (params.scrollable && swipe != nullptr && open) {
        // Needs the content at its open position, set just above, because the scroll limits are
        // derived from where the content lies now.
        _LayoutScrolling(top, bottom);
    }
    _LayoutTint();
}

float kzUIPopup::_LayoutText(float textWidth, float scale) {
    if (textLabel == nullptr) {
        return 0;
    }
    const kzGraphics* graphics = kzGraphics::Get();
    // The width limit of the previous layout is lifted before measuring. Otherwise a long first
    // line could wrap, and the height returned would be that of several lines.
    textLabel->setMaxLineWidth(0);
    const size_t lineBreak = params.text.find('\n');
    textLabel->setString(lineBreak == std::string::npos ? params.text : params.text.substr(0, lineBreak));
    const float lineHeight = textLabel->getContentSize().height;
    textLabel->setString(params.text);
    // The label is drawn at the popup's scale, so the limit is divided by it: 0.8 of a width of
    // 1000 at scale 2 is 400 label units.
    textLabel->setMaxLineWidth(textWidth * graphics->resolution.width / scale);
    return lineHeight;
}

float kzUIPopup::_LayoutButtons(float y, float boxWidth, float scale, float lineHeight) {
    if (buttonsMenu == nullptr) {
        return y;
    }
    buttonsMenu->setPosition(0, y);
    buttonsMenu->setScale(1.0f);
    std::vector<engine::MenuItemSprite*> items;
    float maxW = 0;
    float maxH = 0;
    for (engine::Node* child : buttonsMenu->getChildren()) {
        auto* item = dynamic_cast<engine::MenuItemSprite*>(child);
        if (item == nullptr) {
            continue;
        }
        items.push_back(item);
        engine::Node* content = item->getChildByTag(BUTTON_CONTENT_TAG);
        if (content == nullptr) {
            // An item whose content has the second tag counts towards the common size, but
            // AutoLayoutButton looks for the first tag only and leaves that item as it is.
            content = item->getChildByTag(BUTTON_CONTENT_TAG_2);
        }
        if (content == nullptr) {
            continue;
        }
        maxW = std::max(maxW, content->getContentSize().width);
        maxH = std::max(maxH, content->getContentSize().height);
    }
    float widest = 0;
    float drawnScale = 0;
    for (engine::MenuItemSprite* item : items) {
        // All buttons get the largest content size, so a short word gets as wide a button as the
        // longest one.
        AutoLayoutButton(item, maxW, maxH);
        widest = std::max(widest, item->getContentSize().width);
        drawnScale = std::max(drawnScale, item->getScaleX());
    }
    const float n = static_cast<float>(items.size());
    const float inside = boxWidth * kzGraphics::Get()->resolution.width / scale;
    const float slot = inside / (n + 1);
    // Two buttons in a width of 600 have slots of 200. If the widest is 250, the step becomes 1.05
    // * 250 = 262.5 so that they do not touch; a maxButtonSpacing of 1 would then limit it to 250.
    float step = std::max(slot, 1.05f * widest);
    if (params.maxButtonSpacing != 0) {
        step = std::min(step, params.maxButtonSpacing * widest);
    }
    for (size_t i = 0; i < items.size(); ++i) {
        // Centres the row on 0: two buttons stand at -0.5 and 0.5 steps, three at -1, 0 and 1.
        items[i]->setPosition((static_cast<float>(i) - (n - 1) / 2) * step, 0);
    }
    // Long words in some languages make a row wider than the box: the row is drawn smaller,
    // clear of the box's rim.
    const float row = (n - 1) * step + widest * drawnScale;
    if (row > ROW_SHARE * inside) {
        buttonsMenu->setScale(ROW_SHARE * inside / row);
    }
    buttonsMenu->layer = layer;
    const float menuHeight = _WorldBox(buttonsMenu).size.height;
    // Without text there is no line to space by: the margin keeps what lies above the buttons
    // off them.
    const float gap = lineHeight > 0 ? 0.4f * lineHeight : MARGIN * kzGraphics::Get()->resolution.height;
    // The menu is centred on y, so just the upper half of its height is added.
    return y + menuHeight / 2 + gap;
}

float kzUIPopup::_LayoutAdditionalNode(float y, float textWidth, float scale, float lineHeight) {
    engine::Node* node = params.additionalNode;
    if (node == nullptr) {
        return y;
    }
    const kzGraphics* graphics = kzGraphics::Get();
    node->setScale(1.0f);
    node->setPositionY(0);
    // Measured on its own: the popup's own scale must not count.
    engine::Node* parent = node->getParent();
    node->setParent(nullptr);
    const engine::Rect box = _WorldBox(node);
    node->setParent(parent);
    const float lines = textLabel != nullptr ? lineHeight : LINE_HEIGHT_WITHOUT_TEXT;
    // A height given in lines is already in the content's units. Otherwise the node may take the
    // same share of the safe height as the text takes of the width, divided by the scale.
    const float targetHeight = params.additionalNodeLines > 0 ? params.additionalNodeLines * lines
                                                              : textWidth * graphics->resolution.height / scale;
    const engine::Size target(textWidth * graphics->resolution.width / scale, targetHeight);
    const float k = kzMath::MaxScaleKeepingAspectRatio(box.size, target);
    node->setScale(k);
    // Puts the lower edge of the node's box on y wherever its origin lies. A box from -50 to 50 at
    // k = 2 is placed at y + 100, reaches from y to y + 200, and the next row starts above that.
    node->setPosition(0, y - box.origin.y * k);
    return y + box.size.height * k + 0.4f * lineHeight;
}

void kzUIPopup::_LayoutBackground(float width, float height, float scale, float& top, float& bottom) {
    const kzGraphics* graphics = kzGraphics::Get();
    boxNode->setScale(scale);
    // Width and height are in screen units and the nodes are drawn at the popup's scale, so their
    // own size is divided by it. The borders of the image thus grow with the content.
    const engine::Size own(width / scale, height / scale);
    if (bordersNode == nullptr) {
        boxNode->setContentSize(own);
        return;
    }
    bordersNode->setScale(scale);
    engine::Node* topPart = bordersNode->getChildByTag(TOP_TAG);
    engine::Node* bottomPart = bordersNode->getChildByTag(BOTTOM_TAG);
    engine::Node* middlePart = boxNode->getChildByTag(MIDDLE_TAG);
    const float topHeight = topPart->getContentSize().height;
    const float bottomHeight = bottomPart->getContentSize().height;
    topPart->setPosition(0, own.height / 2);
    topPart->setContentSize(engine::Size(own.width, topHeight));
    bottomPart->setPosition(0, -own.height / 2);
    bottomPart->setContentSize(engine::Size(own.width, bottomHeight));
    // Fills the gap between the bands. At a height of 500 with a top of 100 and a bottom of 60,
    // the middle is 340 high and centred at -20, so it reaches from -190 to 150, just where the
    // other two end. If the bands alone exceed the height, the middle shrinks to 0.
    middlePart->setPosition(0, (bottomHeight - topHeight) / 2);
    middlePart->setContentSize(engine::Size(own.width, std::max(0.0f, own.height - topHeight - bottomHeight)));
    // Called after the bands have their new sizes, so that the functions can place their nodes by
    // them.
    for (const kzUIPopupFixedNode& fixed : params.fixedNodes) {
        if (fixed.onLayout) {
            fixed.onLayout();
        } else {
            kzLogError("kzUIPopup: a fixed node of %s has no layout function", params.name.c_str());
        }
    }
    const float safeBottom = graphics->origin.y;
    const float safeTop = safeBottom + graphics->resolution.height;
    // The two values bound the scroll window on the screen: the safe area less the drawn heights
    // of the top and bottom bands.
    top = safeTop - topHeight * scale;
    bottom = safeBottom + bottomHeight * scale;
}

void kzUIPopup::_LayoutPositions(float boxHeight) {
    const kzGraphics* graphics = kzGraphics::Get();
    const float sh = graphics->resolution.height;
    const float safeBottom = graphics->origin.y;
    const float safeTop = safeBottom + sh;
    const engine::Vec2 centre = graphics->ViewportToScreen(engine::Vec2(0.5f, 0.5f));
    // A passing position for measuring only; _SetPopupLayout replaces it by the open or closed
    // one.
    innerNode->setPosition(centre);
    const engine::Rect content = _WorldBox(innerNode);
    const float h = content.size.height;
    const float midY = content.getMidY();
    const float margin = MARGIN_2 * sh;
    // A popup at an edge keeps its box, which is taller than its content, the margin away from
    // that edge.
    const float half = boxHeight / 2;
    float openY = centre.y;
    float closedY = centre.y;
    // Positions are those of the box's centre. With a safe area from 0 to 1000, a margin of 20 and
    // a box 300 high, position 0 opens at 1000 - 20 - 150 = 830 and closes to 1170, fully above
    // the area; position 2 opens at 170 and closes to -170. An unknown position stays at the
    // centre both ways.
    switch (params.position) {
        case 0:
            openY = safeTop - margin - half;
            closedY = safeTop + half + margin;
            break;
        case 1:
            closedY = centre.y + h / 2;
            break;
        case 2:
            openY = safeBottom + half + margin;
            closedY = safeBottom - half - margin;
            break;
        case 4:
            // The offset counts in box heights from the centre, while position 5 counts it in safe
            // heights down from the top. An offset of 0 or more leaves upward, a negative one
            // downward.
            openY = centre.y + params.offset.y * boxHeight;
            closedY = params.offset.y >= 0 ? sh + h / 2 + margin : -openY;
            break;
        case 5:
            openY = safeTop - margin - half - params.offset.y * sh;
            closedY = safeTop + half + margin;
            break;
        default:
            kzLogError("Unhandled position");
            break;
    }
    boxOpenPos = engine::Vec2(centre.x, openY);
    boxClosedPos = engine::Vec2(centre.x, closedY);
    // The content's origin is near its lower end, not in its middle. If the node stands at 500 and
    // its box reaches from 490 to 790, the middle is 640 and the correction -140 brings it onto
    // the centre of the popup's box.
    const float centring = centre.y - midY;
    contentOpenPos = engine::Vec2(centre.x, openY + centring);
    contentClosedPos = engine::Vec2(centre.x, closedY + centring);
}

void kzUIPopup::_LayoutScrolling(float top, float bottom) {
    const kzGraphics* graphics = kzGraphics::Get();
    const engine::Rect area = graphics->ScreenToViewport(_WorldBox(boxNode));
    const engine::Rect content = _WorldBox(innerNode);
    const float y0 = innerNode->getPositionY();
    // The node heights at which the content's top meets the window's top and its bottom the
    // window's bottom. With the node at 500, a window from 100 to 900 and content from 0 to 1200,
    // they are 200 and 600, so it scrolls between these. Content from 300 to 700 gives 700 and
    // 300, the reverse order, and needs no scrolling.
    const float topExtreme = y0 + top - content.getMaxY();
    const float bottomExtreme = y0 + bottom - content.getMinY();
    if (topExtreme < bottomExtreme) {
        const float x = contentOpenPos.x;
        swipe->Init(area, innerNode, engine::Vec2(x, topExtreme), engine::Vec2(x, bottomExtreme), true, layer);
        // The popup opens showing the start of its content. The closed position moves by the same
        // amount, so the opening tween keeps its length and direction.
        const float shift = topExtreme - contentOpenPos.y;
        contentOpenPos.y += shift;
        contentClosedPos.y += shift;
        swipe->SetSwipablePosition(engine::Vec2(x, topExtreme));
        // Below the borders at 3, so that scrolled content passes underneath them; content that
        // fits is drawn above them instead.
        innerNode->setLocalZOrder(2);
    } else {
        swipe->Disable();
        innerNode->setLocalZOrder(4);
    }
}

void kzUIPopup::_LayoutTint() {
    if (fullscreenBgSprite == nullptr) {
        return;
    }
    const engine::Size full = kzGraphics::Get()->fullResolution;
    const engine::Texture2D* texture = kzGraphics::Get()->blankTexture;
    if (texture != nullptr && texture->getPixelsWide() > 0 && texture->getPixelsHigh() > 0) {
        // Stretches the texture over the full screen, beyond the safe area: a texture 4 pixels
        // wide on a width of 1000 gets a scale of 250. The size test avoids a division by zero.
        fullscreenBgSprite->setScale(full.width / static_cast<float>(texture->getPixelsWide()),
                                     full.height / static_cast<float>(texture->getPixelsHigh()));
    } else {
        fullscreenBgSprite->setContentSize(full);
    }
}
