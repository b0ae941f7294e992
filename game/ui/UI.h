#pragma once

#include <functional>
#include <string>

#include "kzlib/ui/kzUIType.h"

namespace engine {
class ClippingRectangleNode;
class Menu;
class Node;
}  // namespace engine
class kzUILayout;
class kzUILayoutable;
class kzUILayoutableMenuItemSprite;
class kzUILayoutableScale9Sprite;

// The game's own widgets, shared by the menus and the play screen: icon buttons with a pressed
// image, list-row buttons, boxes with a title header, the onscreen/offscreen layout pair and
// the clip under scrolling lists.
namespace UI {

// Children an icon node and a list row are looked up by.
constexpr int ICON_NORMAL_TAG = 1;
constexpr int ICON_PRESSED_TAG = 2;
constexpr int ROW_ICON_TAG = 10;
constexpr int ROW_TEXT_TAG = 20;
constexpr int BOX_HEADER_TAG = 30;

// The row counter behind the alternating tint of list rows.
inline int _nb_in_list = 0;

// The click a press of a UI type makes: the application sets it at start. Unset, presses are
// silent.
inline std::function<void(kzUIType)> _play_click;
// Whether the list under the buttons is being dragged: a button lifted at the end of a drag was
// scrolled, not chosen. The main menu sets it while it exists.
inline std::function<bool()> _is_list_dragged;

// The press calls callback(0) and plays the click of uiType.
kzUILayoutableMenuItemSprite* CreateButtonIcon(engine::Menu* menu, const std::string& name,
                                               std::function<void(float)> callback, kzUIType uiType);
kzUILayoutableMenuItemSprite* CreateButtonIcon(engine::Menu* menu, const std::string& name,
                                               std::function<void()> callback, kzUIType uiType);
// The message's own routing plays the click, so the button itself stays silent.
kzUILayoutableMenuItemSprite* CreateButtonIcon(engine::Menu* menu, const std::string& name,
                                               const std::string& message, kzUIType uiType);

// A row: background bar, icon "button_" + icon at its left, text. The float callback gets where
// across the row the finger was (0 left, 1 right).
kzUILayoutableMenuItemSprite* CreateButton(engine::Menu* menu, const std::string& icon, const std::string& text,
                                           std::function<void(float)> callback, bool firstInList, kzUIType uiType,
                                           bool centred);
kzUILayoutableMenuItemSprite* CreateButton(engine::Menu* menu, const std::string& icon, const std::string& text,
                                           std::function<void()> callback, bool firstInList, kzUIType uiType,
                                           bool centred);
kzUILayoutableMenuItemSprite* CreateButton(engine::Menu* menu, const std::string& icon, const std::string& text,
                                           const std::string& message, bool firstInList, kzUIType uiType,
                                           bool centred);

void ShowArrows(kzUILayoutableMenuItemSprite* item);
void SetIcon(kzUILayoutableMenuItemSprite* item, const std::string& name);
void SetText(kzUILayoutableMenuItemSprite* item, const std::string& text);

// The scale of a header's title; a box's title is larger, as boxes are often drawn small.
constexpr float HEADER_TITLE_SCALE = 0.7f;
constexpr float BOX_TITLE_SCALE = 0.9f;

// An empty font is the current language's.
kzUILayoutableScale9Sprite* CreateBoxHeader(const std::string& title, const std::string& font,
                                            const std::string& frame, float titleScale = HEADER_TITLE_SCALE);
kzUILayoutableScale9Sprite* CreateBox(const std::string& frame, const std::string& title, engine::Node* content,
                                      float minWidth);
// Makes a box of CreateBox at least that tall, its content kept in its middle and its title on its
// top edge: boxes side by side take the taller one's height.
void SetBoxMinHeight(engine::Node* box, float height);

// layout becomes "onscreen"; its clone "offscreen" sits one screen higher, transparent.
kzUILayout* SetLayouts(kzUILayoutable* layoutable, kzUILayout* layout);
// A clip that hides what scrolls below node's list (or nothing below the safe area when whole);
// topOut receives the top of node's laid-out box when given.
engine::ClippingRectangleNode* CreateSinsNodeClipper(kzUILayoutable* node, float* topOut, bool whole);

// The bitmap font of numbers and counts: the current language's second font, else its main one.
std::string NumbersFont();
// The current language's font of that index (a pack's name comes with one); empty, which
// stands for the main font, for index 0 and for an index the language has no font for.
std::string FontOfIndex(int index);

engine::Node* _CreateButtonIconNode(const std::string& name);
void _PlaceBoxHeader(engine::Node* box);
void _AnimateButtonIconNode(engine::Node* node, bool pressed);
void _FadeOut(engine::Node* node, float duration);

}  // namespace UI
