/*
 * Builds the menus' buttons, rows and boxes out of engine nodes that later calls find again by
 * tag. The CreateButton and CreateButtonIcon overloads all end in the float-callback form, which
 * ignores a release that ends a list drag, runs the callback and then plays the click. Selecting
 * or releasing a button drives _AnimateButtonIconNode on the icon node that _CreateButtonIconNode
 * made. Rows share the counter _nb_in_list, so their tint depends on the order in which they are
 * created. CreateBox measures its content, sizes the frame around it and hangs a header on top,
 * which SetBoxMinHeight places again after growing the box.
 */
#include "game/ui/UI.h"

#include <algorithm>
#include <utility>

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/widgets/ClippingRectangleNode.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Sprite.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzTween.h"
#include "kzlib/ui/kzUI.h"
#include "kzlib/ui/kzUILayout.h"
#include "kzlib/ui/kzUILayoutable.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"
#include "kzlib/ui/kzUILayoutableScale9Sprite.h"

namespace {

const engine::Color3B ROW_TINT_EVEN(28, 27, 23);
const engine::Color3B ROW_TINT_ODD(0, 0, 0);
const engine::Color3B ROW_TEXT(186, 178, 151);
const engine::Color3B ROW_TEXT_PRESSED(255, 255, 255);
const engine::Color3B HEADER_TITLE(255, 213, 0);

// Where things sit on a row's background, in fractions of its size.
constexpr float ROW_TEXT_X = 0.18888889f;
// Midway between the text's left edge and the row's right edge: (0.18888889 + 1) / 2 = 0.5944444.
constexpr float ROW_TEXT_CENTRED_X = 0.5944444f;
constexpr float ROW_ICON_X = 0.08888889f;
// Left-aligned text may run from 0.189 to 0.189 + 0.791 = 0.98 of the row, which leaves a 2%
// margin at the right.
constexpr float ROW_TEXT_WIDTH = 0.7911111f;
constexpr float ROW_TEXT_SCALE = 0.7f;

void PlayClick(kzUIType uiType) {
    if (UI::_play_click) {
        UI::_play_click(uiType);
    }
}

// With no hook set, as when no list exists, nothing counts as dragged and presses go through.
bool ListDragged() {
    return UI::_is_list_dragged && UI::_is_list_dragged();
}

// A message that finds no kzUI, or that UICallback does not accept, ends in the log and has no
// other effect.
void SendMessage(const std::string& message, kzUIType uiType) {
    kzUI* ui = kzUI::Get();
    if (ui == nullptr || !ui->UICallback(message, uiType)) {
        kzLogError("UI: unhandled message %s", message.c_str());
    }
}

// Gives null for a null node, a missing child and a child that is no sprite alike, so callers need
// a single test.
engine::Sprite* ChildSprite(engine::Node* node, int tag) {
    return node != nullptr ? dynamic_cast<engine::Sprite*>(node->getChildByTag(tag)) : nullptr;
}

}  // namespace

namespace UI {

// Both images are stacked in one node, the pressed one transparent, so that a press can cross-fade
// them. The node takes its size from the normal image; a missing image is left out, and the
// animation and SetIcon skip it.
engine::Node* _CreateButtonIconNode(const std::string& name) {
    engine::Node* node = kzScenix::Node("button_node " + name);
    engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName(name + ".png");
    engine::Sprite* pressed = engine::Sprite::createWithSpriteFrameName(name + "_down.png");
    if (normal != nullptr) {
        normal->setName(name + ".png");
        node->setContentSize(normal->getContentSize());
        node->addChild(normal, 0, ICON_NORMAL_TAG);
        kzScenix::PlaceAtCenter(node, normal);
    }
    if (pressed != nullptr) {
        pressed->setName(name + "_down.png");
        pressed->setOpacity(0);
        node->addChild(pressed, 0, ICON_PRESSED_TAG);
        kzScenix::PlaceAtCenter(node, pressed);
    }
    return node;
}

// Cross-fades the two images while both scale to 0.8 on a press or back to 1 on release. The
// arriving image fades in over the whole time, and the leaving one waits for half of it first, so
// they overlap: 0.05 + 0.05 s on a press, 0.03 + 0.03 s on release.
void _AnimateButtonIconNode(engine::Node* node, bool pressed) {
    engine::Sprite* normal = ChildSprite(node, ICON_NORMAL_TAG);
    engine::Sprite* down = ChildSprite(node, ICON_PRESSED_TAG);
    const float scale = pressed ? 0.8f : 1.0f;
    const float duration = pressed ? 0.1f : 0.06f;
    for (engine::Sprite* sprite : {normal, down}) {
        if (sprite == nullptr) {
            continue;
        }
        // A release can come before the press animation has ended, and its actions would then pull
        // against the new ones. This must stay ahead of the fades started below, since it would
        // stop those too.
        sprite->stopAllActions();
        sprite->runAction(kzTween::Tween(engine::ScaleTo::create(duration, scale), kzTweenType::TWEEN_QUAD_OUT));
    }
    if (normal != nullptr) {
        normal->runAction(pressed ? static_cast<engine::Action*>(engine::Sequence::create(
                                        engine::DelayTime::create(0.05f), engine::FadeOut::create(0.05f)))
                                  : engine::FadeIn::create(0.06f));
    }
    if (down != nullptr) {
        down->runAction(pressed ? static_cast<engine::Action*>(engine::FadeIn::create(0.1f))
                                : engine::Sequence::create(engine::DelayTime::create(0.03f), engine::FadeOut::create(0.03f)));
    }
}

// The icon node serves as the item's normal image and there is no separate selected image: the
// pressed look comes from the animation hooks. A null menu is allowed, and the caller then has to
// add the item to a parent itself.
kzUILayoutableMenuItemSprite* CreateButtonIcon(engine::Menu* menu, const std::string& name,
                                               std::function<void(float)> callback, kzUIType uiType) {
    engine::Node* icon = _CreateButtonIconNode(name);
    // Opacity has to cascade through both the icon node and the item for a fade of the whole
    // button to reach the sprites.
    icon->setCascadeOpacityEnabled(true);
    kzUILayoutableMenuItemSprite* item = kzUILayoutableMenuItemSprite::create(
        icon, nullptr, [callback = std::move(callback), uiType](engine::Ref*) {
            // Leaves before the callback and the click, so a drag that ends on a button is silent
            // as well.
            if (ListDragged()) {
                return;
            }
            if (callback) {
                callback(0);
            }
            PlayClick(uiType);
        });
    // The hooks hold a plain pointer, so the icon node must live as long as the item can be
    // selected.
    item->onSelected.push_back([icon] { _AnimateButtonIconNode(icon, true); });
    item->onUnselected.push_back([icon] { _AnimateButtonIconNode(icon, false); });
    if (menu != nullptr) {
        menu->addChild(item);
    }
    item->setName("UI:CBI " + name);
    item->setCascadeOpacityEnabled(true);
    return item;
}

kzUILayoutableMenuItemSprite* CreateButtonIcon(engine::Menu* menu, const std::string& name,
                                               std::function<void()> callback, kzUIType uiType) {
    // Adapts to the float form by dropping its argument; an empty callback still gives a button
    // that clicks.
    return CreateButtonIcon(
        menu, name,
        [callback = std::move(callback)](float) {
            if (callback) {
                callback();
            }
        },
        uiType);
}

kzUILayoutableMenuItemSprite* CreateButtonIcon(engine::Menu* menu, const std::string& name,
                                               const std::string& message, kzUIType uiType) {
    // uiType goes along with the message to UICallback, while the button gets SILENT so that the
    // click is not played twice.
    return CreateButtonIcon(menu, name, [message, uiType](float) { SendMessage(message, uiType); }, SILENT);
}

// The other two CreateButton overloads end here. A list has to create its rows from top to bottom,
// with firstInList set on its first one, for the tints to alternate properly.
kzUILayoutableMenuItemSprite* CreateButton(engine::Menu* menu, const std::string& icon, const std::string& text,
                                           std::function<void(float)> callback, bool firstInList, kzUIType uiType,
                                           bool centred) {
    kzUILayoutableMenuItemSprite* item = nullptr;
    item = kzUI::CreateButton(menu, "button_bg.png", [callback = std::move(callback), uiType](
                                                         kzUILayoutableMenuItemSprite* self) {
        if (ListDragged()) {
            return;
        }
        // Where the releasing touch itself lifted: a tap quicker than a frame has no gesture
        // yet, and with other fingers down the oldest gesture is not this one.
        float x = 0;
        // Turns the touch into a fraction of the row's width: 90 on a row 360 wide gives 0.25. An
        // item without width would divide by zero, so it reports 0.
        if (self != nullptr && self->getContentSize().width > 0) {
            x = self->getTouchLocation().x / self->getContentSize().width;
        }
        if (callback) {
            callback(x);
        }
        PlayClick(uiType);
    });
    // The first row gets 0 and the even tint, the next 1 and the odd tint, then 2 and even again.
    // The count goes on from the last row made anywhere until some row sets firstInList.
    _nb_in_list = firstInList ? 0 : _nb_in_list + 1;
    engine::Node* background = item->getNormalImage();
    if (background != nullptr) {
        background->setColor(_nb_in_list % 2 == 0 ? ROW_TINT_EVEN : ROW_TINT_ODD);
    }
    // The text and icon fractions refer to the background bar; the item's own size stands in when
    // there is no bar.
    const engine::Size size = background != nullptr ? background->getContentSize() : item->getContentSize();

    kzLabel* label = kzLabel::create(text, engine::TextHAlignment::Left, 0, engine::Vec2());
    if (label != nullptr) {
        label->setAnchorPoint(centred ? engine::Vec2(0.5f, 0.5f) : engine::Vec2(0, 0.5f));
        // The limit applies before the label is scaled, hence the division: a row 360 wide allows
        // 284.8 on screen, which is about 406.9 in the label's own units at scale 0.7.
        label->setMaxLineWidth(size.width * ROW_TEXT_WIDTH / ROW_TEXT_SCALE);
        label->setScale(ROW_TEXT_SCALE);
        label->setColor(ROW_TEXT);
        item->addChild(label, 0, ROW_TEXT_TAG);
        label->setPosition((centred ? ROW_TEXT_CENTRED_X : ROW_TEXT_X) * size.width, 0.5f * size.height);
    }
    engine::Node* iconNode = _CreateButtonIconNode("button_" + icon);
    item->addChild(iconNode, 0, ROW_ICON_TAG);
    // Half the icon's size is taken off so that its middle, not its corner, lands on the point: on
    // a row of 360 by 80, a 40 by 40 icon goes to 32 - 20 = 12 and 40 - 20 = 20.
    iconNode->setPosition(ROW_ICON_X * size.width - iconNode->getContentSize().width / 2,
                          0.5f * size.height - iconNode->getContentSize().height / 2);
    // The label may be null here, so both hooks test it; the icon still animates without a text.
    item->onSelected.push_back([iconNode, label] {
        _AnimateButtonIconNode(iconNode, true);
        if (label != nullptr) {
            label->setColor(ROW_TEXT_PRESSED);
        }
    });
    item->onUnselected.push_back([iconNode, label] {
        _AnimateButtonIconNode(iconNode, false);
        if (label != nullptr) {
            label->setColor(ROW_TEXT);
        }
    });
    return item;
}

kzUILayoutableMenuItemSprite* CreateButton(engine::Menu* menu, const std::string& icon, const std::string& text,
                                           std::function<void()> callback, bool firstInList, kzUIType uiType,
                                           bool centred) {
    return CreateButton(
        menu, icon, text,
        [callback = std::move(callback)](float) {
            if (callback) {
                callback();
            }
        },
        firstInList, uiType, centred);
}

kzUILayoutableMenuItemSprite* CreateButton(engine::Menu* menu, const std::string& icon, const std::string& text,
                                           const std::string& message, bool firstInList, kzUIType uiType,
                                           bool centred) {
    return CreateButton(
        menu, icon, text, [message, uiType](float) { SendMessage(message, uiType); }, firstInList, SILENT, centred);
}

// Marks a row whose value changes to either side. The arrows are anchored at their outer edges and
// grow inwards from the two ends of the text area, so centred text sits midway between them. A
// null item or one without a background is left as it is.
void ShowArrows(kzUILayoutableMenuItemSprite* item) {
    engine::Node* background = item != nullptr ? item->getNormalImage() : nullptr;
    if (background == nullptr) {
        return;
    }
    engine::Sprite* left = engine::Sprite::createWithSpriteFrameName("button_vol_left.png");
    engine::Sprite* right = engine::Sprite::createWithSpriteFrameName("button_vol_right.png");
    if (left != nullptr) {
        left->setAnchorPoint(engine::Vec2(0, 0.5f));
        kzScenix::PlaceRelative(background, left, engine::Vec2(ROW_TEXT_X, 0.5f));
    }
    if (right != nullptr) {
        right->setAnchorPoint(engine::Vec2(1, 0.5f));
        kzScenix::PlaceRelative(background, right, engine::Vec2(1.0f, 0.5f));
    }
}

// Takes the full frame name: CreateButton puts "button_" before its icon argument, but this does
// not. Swapping the frames in place keeps the sprites, their opacity and any running animation;
// the icon node keeps the size of its first image.
void SetIcon(kzUILayoutableMenuItemSprite* item, const std::string& name) {
    engine::Node* icon = item != nullptr ? item->getChildByTag(ROW_ICON_TAG) : nullptr;
    if (engine::Sprite* normal = ChildSprite(icon, ICON_NORMAL_TAG)) {
        normal->setSpriteFrame(name + ".png");
    }
    if (engine::Sprite* pressed = ChildSprite(icon, ICON_PRESSED_TAG)) {
        pressed->setSpriteFrame(name + "_down.png");
    }
}

// Works on rows made by CreateButton, which tag their label; the label's colour, scale and width
// limit stay.
void SetText(kzUILayoutableMenuItemSprite* item, const std::string& text) {
    auto* label = item != nullptr ? dynamic_cast<kzLabel*>(item->getChildByTag(ROW_TEXT_TAG)) : nullptr;
    if (label == nullptr) {
        kzLogError("could not find label");
        return;
    }
    label->setString(text);
}

// Returns null when the frame is unknown or the stretchable sprite can't be made, so callers must
// test the result.
kzUILayoutableScale9Sprite* CreateBoxHeader(const std::string& title, const std::string& font,
                                            const std::string& frameName, float titleScale) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (frame == nullptr) {
        kzLogError("UI: no box header frame %s", frameName.c_str());
        return nullptr;
    }
    const engine::Size frameSize = frame->getOriginalSize();
    // The stretchable middle: on a frame 181 wide, 9 units between two fixed ends of 86. It spans
    // the full height, as a header grows in width alone.
    const engine::Rect caps(86.0f / 181 * frameSize.width, 0, 9.0f / 181 * frameSize.width, frameSize.height);
    kzUILayoutableScale9Sprite* header = kzUILayoutableScale9Sprite::createWithSpriteFrame(frame, caps);
    if (header == nullptr) {
        return nullptr;
    }
    kzLabel* label = font.empty() ? kzLabel::create(title, engine::TextHAlignment::Center, 0, engine::Vec2())
                                  : kzLabel::createWithBMFont(font, title, engine::TextHAlignment::Center, 0, engine::Vec2());
    float titleWidth = 0;
    if (label != nullptr) {
        label->setScale(titleScale);
        label->setColor(HEADER_TITLE);
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // The width read next is valid only once the text has been laid out.
        label->updateContent();
        titleWidth = label->getContentSize().width;
    }
    // The label's content size ignores its scale, so the scale is applied here. A title 200 wide
    // at 0.9 on a frame 181 wide gives 180 + 235.3 = 415.3.
    header->setContentSize(engine::Size(titleWidth * titleScale + frameSize.width * 1.3f, frameSize.height));
    // Centring has to wait until the header has its final size.
    if (label != nullptr) {
        kzScenix::PlaceAtCenter(header, label);
    }
    return header;
}

// Returns null if the frame or its sprite is missing, and the content then stays without a parent
// from here. A missing header frame costs just the title.
kzUILayoutableScale9Sprite* CreateBox(const std::string& frameName, const std::string& title, engine::Node* content,
                                      float minWidth) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (frame == nullptr) {
        kzLogError("UI: no box frame %s", frameName.c_str());
        return nullptr;
    }
    const float fw = frame->getOriginalSize().width;
    const float fh = frame->getOriginalSize().height;
    kzUILayoutableScale9Sprite* box =
        kzUILayoutableScale9Sprite::createWithSpriteFrame(frame, engine::Rect(0.48f * fw, 0.48f * fw, 0.04f * fw, 0.04f * fw));
    if (box == nullptr) {
        return nullptr;
    }
    engine::Rect r;
    if (content != nullptr) {
        kzScenix::ComputeBoundingBoxRecursively(content, r, true);
    }
    // The frame's height serves as padding on both axes, half on each side. With a frame 100 high,
    // content of 300 by 200 and minWidth 500, the box is max(400, 500) = 500 wide and 300 high.
    // Without content r stays empty and the padding alone remains.
    box->setContentSize(engine::Size(std::max(fh + r.size.width, minWidth), fh + r.size.height));
    if (content != nullptr) {
        kzScenix::PlaceAtCenter(box, content);
        // Content may draw around a point that is not its middle, so the middle of its measured
        // bounds is subtracted. The extra 0.13 of the frame's height moves it down, away from the
        // header.
        content->setPosition(content->getPositionX() - r.getMidX(), content->getPositionY() - 0.13f * fh - r.getMidY());
    }
    if (kzUILayoutableScale9Sprite* header = CreateBoxHeader(title, "", "box_header.png", BOX_TITLE_SCALE)) {
        header->setAnchorPoint(engine::Vec2(0.5f, 1));
        box->addChild(header, 0, BOX_HEADER_TAG);
        _PlaceBoxHeader(box);
    }
    return box;
}

// The header hangs by its top centre, 45/131 of its height above the box: one 131 high on a box
// 300 high has its top at 345 and covers the upper 86 units. Call it again after each change of
// the box's size.
void _PlaceBoxHeader(engine::Node* box) {
    if (engine::Node* header = box->getChildByTag(BOX_HEADER_TAG)) {
        header->setPosition(box->getContentSize().width / 2,
                            box->getContentSize().height + header->getContentSize().height * 45 / 131);
    }
}

// Grows a box but does not shrink it; a height at or below the present one changes nothing.
void SetBoxMinHeight(engine::Node* box, float height) {
    const engine::Size size = box->getContentSize();
    if (height <= size.height) {
        return;
    }
    const float grown = height - size.height;
    box->setContentSize(engine::Size(size.width, height));
    for (engine::Node* child : box->getChildren()) {
        if (child->getTag() != BOX_HEADER_TAG) {
            // Positions count from the bottom edge, so half the growth keeps a child in the
            // middle: from 300 to 400, it moves up by 50. The header follows the top edge instead
            // and is placed below, once the new size is set.
            child->setPositionY(child->getPositionY() + grown / 2);
        }
    }
    _PlaceBoxHeader(box);
}

// The clone copies what layout holds at this moment, so the caller should finish setting layout up
// before the call.
kzUILayout* SetLayouts(kzUILayoutable* layoutable, kzUILayout* layout) {
    layout->Name = "onscreen";
    kzUILayout* offscreen = layout->Clone("offscreen");
    offscreen->Pos.y += 1;
    offscreen->Alpha = 0;
    layoutable->AddLayout(layout, ORIENTATION_BOTH);
    layoutable->AddLayout(offscreen, ORIENTATION_BOTH);
    return layout;
}

// Lays the node out first, because the clip is derived from its laid-out box.
engine::ClippingRectangleNode* CreateSinsNodeClipper(kzUILayoutable* node, float* topOut, bool whole) {
    node->ReLayout(true);
    const engine::Rect box = node->ComputeLayoutedBBox();
    const float top = box.getMaxY();
    if (topOut != nullptr) {
        *topOut = top;
    }
    const auto children = static_cast<float>(node->GetNode()->getChildrenCount());
    // Takes the list as rows of equal height and sets the clip's lower edge a quarter row below
    // the top: top 400 with 4 children gives 100 * 3.75 = 375. The test for no children also
    // avoids a division by zero.
    const float c = whole || children == 0 ? 0 : top / children * (children - 0.25f);
    const kzGraphics* graphics = kzGraphics::Get();
    const engine::Size safe = graphics != nullptr ? graphics->resolution : engine::Size();
    return engine::ClippingRectangleNode::create(engine::Rect(0, c, safe.width, safe.height - c));
}

// Stays as it is for the first half of duration and fades during the second.
void _FadeOut(engine::Node* node, float duration) {
    node->runAction(engine::Sequence::create(engine::DelayTime::create(duration / 2), engine::FadeOut::create(duration / 2)));
}

std::string FontOfIndex(int index) {
    const kzLoc* loc = kzLoc::Get();
    // With two fonts, index 1 gives the second one, while 0, 2 and -1 give the empty name, as does
    // a missing kzLoc.
    if (loc == nullptr || index <= 0 || static_cast<size_t>(index) >= loc->GetFonts().size()) {
        return "";
    }
    return loc->GetFonts()[static_cast<size_t>(index)];
}

std::string NumbersFont() {
    const kzLoc* loc = kzLoc::Get();
    if (loc == nullptr || loc->GetFonts().size() < 2) {
        return "";
    }
    return loc->GetFonts()[1];
}

}  // namespace UI
