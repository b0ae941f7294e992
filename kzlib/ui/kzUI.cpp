/*
 * Routes UI messages and builds the menus, buttons and quit question that send them. UICallback is
 * the centre: it first lets a matching popup close itself, then offers the message to the back
 * handling, the quit answers, the ad layer and finally the application. Buttons made with a
 * message call it on each press, and the back handling calls it again with a popup's "no" answer.
 * The other helpers are independent of that path.
 */
#include "kzlib/ui/kzUI.h"

#include <algorithm>
#include <cstdint>

#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/services/kzAds.h"
#include "kzlib/ui/kzInput.h"
#include "kzlib/ui/kzResolutionChangeListener.h"
#include "kzlib/ui/kzUILayoutableMenu.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"
#include "kzlib/ui/kzUIPopup.h"
#include "kzlib/ui/kzUIPopupButtons.h"

void kzUI::OnResolutionChanged() { _reso_chang_listeners.TellAll(); }

// The order matters. Closing the popup comes first and does not count as handling, so the message
// still travels on to whoever acts on the answer. A back message that _RouteBack declines falls
// through to the application like any other.
bool kzUI::UICallback(const std::string& message, kzUIType type) {
    kzLog("Debug", "UI Message: %s", message.c_str());
    _AutoClosePopup(message);
    if (message == kzInput::BACK_MESSAGE && _RouteBack()) {
        return true;
    }
    if (message == QUIT_POPUP_YES) {
        if (kzGame* game = kzGame::Get()) {
            game->Quit();
        }
        return true;
    }
    // There is nothing to do for "no", but returning true keeps the answer from reaching the
    // application and from being logged as unhandled.
    if (message == QUIT_POPUP_NO) {
        return true;
    }
    // A prefix test: a message shorter than five characters does not match.
    if (message.compare(0, 5, "kzAds") == 0) {
        return _RouteToAds(message);
    }
    kzGame* game = kzGame::Get();
    if (game == nullptr) {
        kzLogError("kzUI: no application for the message %s", message.c_str());
        return false;
    }
    return game->UICallback(message, type);
}

void kzUI::_AutoClosePopup(const std::string& message) {
    // The last colon splits popup name from answer, so a name may itself contain colons: "a:b:yes"
    // looks for a popup named "a:b". A message without a colon belongs to no popup.
    const size_t colon = message.rfind(':');
    if (colon == std::string::npos || message.size() > MAX_AUTO_CLOSE_MESSAGE) {
        return;
    }
    kzUIPopup* popup = kzUIPopup::FindOpenedPopupByName(message.substr(0, colon));
    if (popup != nullptr && popup->params.autoClose) {
        popup->Close(false);
    }
}

bool kzUI::_RouteBack() {
    kzUIPopup* top = kzUIPopup::FindTopMostPopup();
    if (top == nullptr) {
        return false;
    }
    // Tested before backCloses, so back on the quit question quits whatever that popup's
    // parameters say.
    if (top->params.name == QUIT_POPUP_NAME) {
        if (kzGame* game = kzGame::Get()) {
            game->Quit();
        }
        return true;
    }
    // Leaves the popup open and hands the back message on to the application.
    if (!top->params.backCloses) {
        return false;
    }
    // As the popup's "no" would: its answer is sent, which closes it. Any other popup closes.
    const kzUIPopupButtons& buttons = top->params.buttons;
    const bool hasNo = std::any_of(buttons.begin(), buttons.end(),
                                   [](const kzUIPopupButtonDef& button) { return button.message == "no"; });
    if (hasNo) {
        // Sent through UICallback so the answer takes the same route as a press on the button: for
        // a popup named "shop" it is "shop:no". The result is dropped, since the back key has been
        // used either way.
        UICallback(top->params.name + ":no", BACK);
    } else {
        top->Close(false);
    }
    return true;
}

bool kzUI::_RouteToAds(const std::string& message) {
    kzAds* ads = kzAds::Get();
    if (ads == nullptr) {
        kzLogError("kzUI: no ad layer for the message %s", message.c_str());
        return false;
    }
    return ads->UIMessage(message);
}

void kzUI::SetupButtonsDef() {
    const auto button = [](const char* textId, const char* message, kzUIType type) {
        return kzUIPopupButtonDef(kzLoc::GetText(textId), message, RED, type);
    };
    kzUIPopupButtons::YesNo = {button("yes", "yes", BUTTON), button("no", "no", BUTTON)};
    kzUIPopupButtons::Ok = {button("ok", "ok", BUTTON)};
    kzUIPopupButtons::OkNoUIMessage = {button("ok", "", BUTTON)};
    kzUIPopupButtons::BackNoUIMessage = {button("back", "", BACK)};
}

kzUILayoutableMenu* kzUI::CreateMenu(engine::Node* parent, const std::string& name) {
    kzUILayoutableMenu* menu = kzUILayoutableMenu::create();
    if (!name.empty()) {
        menu->setName(name);
    }
    if (parent != nullptr) {
        parent->addChild(menu);
    }
    return menu;
}

kzUILayoutableMenuItemSprite* kzUI::CreateButton(engine::Menu* menu, const std::string& frameOrAnim,
                                                 std::function<void(kzUILayoutableMenuItemSprite*)> onClick) {
    // The other overloads end up here. An empty onClick is allowed and tested at each press, and
    // the cast hands it null if the sender is not a button of this class.
    kzUILayoutableMenuItemSprite* item = kzUILayoutableMenuItemSprite::createWithSpriteFrameOrAnim(
        frameOrAnim, [onClick = std::move(onClick)](engine::Ref* sender) {
            if (onClick) {
                onClick(dynamic_cast<kzUILayoutableMenuItemSprite*>(sender));
            }
        });
    // Without a menu the button is returned unattached, and placing it is up to the caller.
    if (menu != nullptr) {
        menu->addChild(item);
    }
    return item;
}

kzUILayoutableMenuItemSprite* kzUI::CreateButton(engine::Menu* menu, const std::string& frameOrAnim,
                                                 std::function<void()> onClick) {
    return CreateButton(menu, frameOrAnim, [onClick = std::move(onClick)](kzUILayoutableMenuItemSprite*) {
        if (onClick) {
            onClick();
        }
    });
}

kzUILayoutableMenuItemSprite* kzUI::CreateButton(engine::Menu* menu, const std::string& frameOrAnim,
                                                 const std::string& message, kzUIType type) {
    // The message is copied into the handler but the manager is held by plain pointer, so it must
    // outlive the last press of the button.
    return CreateButton(menu, frameOrAnim, [this, message, type] {
        if (!UICallback(message, type)) {
            kzLogError("unhandled ui message %s (button)", message.c_str());
        }
    });
}

void kzUI::ShowQuitPopup() {
    // _RouteBack recognises the question by this name, and UICallback matches its answers against
    // constants that begin with it, so the three have to change together.
    kzUIPopup* popup = kzUIPopup::Create(QUIT_POPUP_NAME);
    popup->params.text = kzLoc::GetText("quitmessage");
    popup->params.buttons = kzUIPopupButtons::YesNo;
    popup->Open();
}

float kzUI::GetRefSize() {
    const float size = kzLoc::GetLetterWidth(0x80, "");
    // Written so that zero, negative and NaN widths all take the fallback; callers get a positive
    // size they can divide by.
    if (size > 0) {
        return size;
    }
    kzLogError("kzUI: no reference size in the main font (%f), using %f", size, FALLBACK_REF_SIZE);
    return FALLBACK_REF_SIZE;
}
