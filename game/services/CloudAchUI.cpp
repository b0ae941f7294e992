/*
 * Runs the cloud popup as a small state machine driven by Update. UICallback turns button messages
 * into requests, _SetState only stores the wanted state, and _UpdateState applies it at the end of
 * a frame, where Connect or Disconnect is called. Update then polls the backend until it settles
 * and queues NONE. Two popup pointers are shared by all of this, the main popup and one sub-popup
 * used for either the wait or an error, and both are cleared by the popups' onClose callbacks.
 */
#include "game/services/CloudAchUI.h"

#include "engine/widgets/MenuItemSprite.h"
#include "game/progress/SaveData.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/services/kzAchievements.h"
#include "kzlib/services/kzAnalytics.h"
#include "kzlib/services/kzCloudSave.h"
#include "kzlib/services/kzLeaderboards.h"
#include "kzlib/ui/kzButtonLayerSelector.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzUI.h"
#include "kzlib/ui/kzUILayoutableMenu.h"
#include "kzlib/ui/kzUIPopup.h"

namespace {

// The message given here is the text UICallback compares, so the two must change together.
engine::MenuItemSprite* Item(engine::Menu* menu, const char* textId, const char* message) {
    return kzUIPopup::CreateButton(menu, kzLoc::GetText(textId), message, GREEN, BUTTON);
}

void Place(engine::MenuItemSprite* item, float width, float y) {
    kzUIPopup::AutoLayoutButton(item, width, -1);
    item->setPosition(engine::Vec2(0, y));
}

// Does nothing when the item has no child with that tag or the child is not a kzLabel.
void SetLabel(engine::MenuItemSprite* item, const char* textId) {
    if (auto* label = dynamic_cast<kzLabel*>(item->getChildByTag(kzUIPopup::BUTTON_CONTENT_TAG))) {
        label->setString(kzLoc::GetText(textId));
    }
}

}  // namespace

CloudAchUI::~CloudAchUI() {
    // A popup outliving this object must not call back into it.
    if (_mainPopup) {
        _mainPopup->params.onClose = nullptr;
    }
    if (_subPopup) {
        _subPopup->params.onClose = nullptr;
    }
}

const char* CloudAchUI::StateName(int state) {
    switch (state) {
        case NONE: return "NONE";
        case CONNECTING: return "CONNECTING";
        case DISCONNECTING: return "DISCONNECTING";
        default: return "UNKNOWN";
    }
}

// Null for achievementsItem or leaderboardsItem leaves that row out. The other rows keep their
// places, as each position is fixed.
kzUIPopup* CloudAchUI::MainPopup(std::vector<engine::MenuItemSprite*>& connectionItems,
                                 engine::MenuItemSprite*& saveItem, engine::MenuItemSprite** achievementsItem,
                                 engine::MenuItemSprite** leaderboardsItem) {
    connectionItems.clear();
    engine::Node* inner = kzScenix::Node("cs_popup_inner");
    kzUILayoutableMenu* menu = kzUI::CreateMenu(inner, "caui");
    menu->layer = kzButtonLayerSelector::LayerAboveCurrent();
    connectionItems.push_back(Item(menu, "csconnect", "caui:connect"));
    connectionItems.push_back(Item(menu, "csdisconnect", "caui:disconnect"));
    // The connect button's background gives the unit for the whole layout. With a height of 50 the
    // step is 60, which puts the rows at 30, -30, -90 and -150.
    engine::Node* image = connectionItems[0]->getNormalImage();
    const engine::Size button = image ? image->getContentSize() : engine::Size();
    const float width = COLUMN_WIDTH * button.width;
    const float step = ROW_STEP * button.height;
    // Connect and disconnect share one place because _UpdateItems shows at most one of them.
    for (engine::MenuItemSprite* item : connectionItems) {
        Place(item, width, step / 2);
    }
    saveItem = Item(menu, "csbuttontocloud", "caui:save");
    Place(saveItem, width, -step / 2);
    if (achievementsItem) {
        *achievementsItem = Item(menu, "achievements", "caui:ach");
        Place(*achievementsItem, width, -step / 2 - step);
    }
    if (leaderboardsItem) {
        *leaderboardsItem = Item(menu, "leaderboards", "caui:lead");
        Place(*leaderboardsItem, width, -step / 2 - 2 * step);
    }
    kzUIPopup* popup = kzUIPopup::Create(POPUP_NAME);
    kzCloudSave* cloud = kzCloudSave::Get();
    popup->params.text = kzLoc::GetText((cloud ? cloud->GetLocId() : std::string()).c_str());
    popup->params.buttons = kzUIPopupButtons::Ok;
    popup->params.additionalNode = inner;
    popup->params.backCloses = true;
    popup->params.vpInnerWidthLandscape = 0.5f;
    popup->params.vpOuterWidthLandscape = 0.6f;
    return popup;
}

void CloudAchUI::Open() {
    if (_mainPopup) {
        kzLogError("already a gpg popup?");
    }
    // Drops an error left from before, which Update would otherwise show as soon as the popup
    // opens.
    if (kzCloudSave* cloud = kzCloudSave::Get()) {
        cloud->SetLastError("");
    }
    kzUIPopup* popup = MainPopup(_connectionItems, _saveItem, kzAchievements::Get() ? &_achievementsItem : nullptr,
                                 kzLeaderboards::Get() ? &_leaderboardsItem : nullptr);
    popup->params.onClose = [this] { _ForgetMainPopup(); };
    _mainPopup = popup->Open();
}

void CloudAchUI::_ForgetMainPopup() {
    // Every item goes with the popup: nothing may touch them once it closes.
    _mainPopup = nullptr;
    _connectionItems.clear();
    _saveItem = nullptr;
    // Must match the text MainPopup gives a new save item. If the popup closed on "PleaseWait" and
    // that id stayed here, a popup reopened during the same save would see no change and keep the
    // wrong label.
    _saveLabel = "csbuttontocloud";
    _achievementsItem = nullptr;
    _leaderboardsItem = nullptr;
}

// Does nothing without a backend or an open main popup, so a requested state also waits for both.
// The order matters: the wait is checked first, then items and errors, and the state changes last.
void CloudAchUI::Update(float) {
    kzCloudSave* cloud = kzCloudSave::Get();
    kzCloudSaveInterface* backend = cloud ? cloud->GetInterface() : nullptr;
    if (!backend || !_mainPopup) {
        return;
    }
    if (!backend->IsSupported()) {
        _mainPopup->Close(false);
        return;
    }
    if (_state == CONNECTING || _state == DISCONNECTING) {
        // Either answer ends the wait, so a failed connection returns to NONE as well. While the
        // backend reports neither, the wait popup is kept open.
        if (backend->IsConnected() || backend->IsDisconnected()) {
            _SetState(NONE);
        } else if (!_subPopup) {
            _OpenSub(kzLoc::GetText("PleaseWait"), kzUIPopupButtons::None, WAIT_POPUP_NAME);
        }
    }
    _UpdateItems();
    // An error waits while a sub-popup is open. When a connection fails, _UpdateState first closes
    // the wait popup below, and a later frame shows the error.
    if (!cloud->GetLastError().empty() && !_subPopup) {
        // Copied before the stored error is cleared, since the popup still needs the text.
        const std::string error = cloud->GetLastError();
        cloud->SetLastError("");
        _OpenSub(error, kzUIPopupButtons::Ok, ERROR_POPUP_NAME);
    }
    _UpdateState();
}

void CloudAchUI::_UpdateItems() {
    kzCloudSaveInterface* backend = kzCloudSave::Get()->GetInterface();
    const bool connected = backend->IsConnected();
    // Index into _connectionItems: 0 is connect, 1 is disconnect. It stays -1, hiding both, while
    // the backend is between states or is connected but cannot disconnect.
    int visible = -1;
    if (backend->IsDisconnected()) {
        visible = 0;
    } else if (connected && backend->CanDisconnect()) {
        visible = 1;
    }
    for (size_t i = 0; i < _connectionItems.size(); ++i) {
        _connectionItems[i]->setVisible(static_cast<int>(i) == visible);
    }
    if (_saveItem) {
        _saveItem->setVisible(connected);
        // Saving wins over loading when both are reported.
        const char* label = backend->IsSaving() ? "PleaseWait" : backend->IsLoading() ? "loading" : "csbuttontocloud";
        // Set on a change only: a label lays its letters out again on every text.
        if (label != _saveLabel) {
            _saveLabel = label;
            SetLabel(_saveItem, label);
        }
    }
    if (_achievementsItem) {
        _achievementsItem->setVisible(kzAchievements::Get() && kzAchievements::Get()->IsConnected());
    }
    if (_leaderboardsItem) {
        _leaderboardsItem->setVisible(kzLeaderboards::Get() && kzLeaderboards::Get()->IsConnected());
    }
}

// Does its work once per change: it ends the old state, switches, then starts the new one.
void CloudAchUI::_UpdateState() {
    if (_nextState == _state) {
        return;
    }
    // A valid change has NONE on exactly one side. CONNECTING to DISCONNECTING is logged, yet
    // still carried out.
    const bool valid = (_state == NONE) != (_nextState == NONE);
    if (!valid) {
        kzLogError("CloudAchUI invalid state transition: %s -> %s", StateName(_state), StateName(_nextState));
    }
    switch (_state) {
        case NONE: break;
        case CONNECTING:
        case DISCONNECTING:
            // Leaving a waiting state takes its wait popup down, which frees the sub-popup for an
            // error.
            if (_subPopup) {
                _subPopup->Close(false);
            }
            break;
        default: kzLogError("Unsupported state end (%s)", StateName(_state)); break;
    }
    _state = _nextState;
    kzCloudSave* cloud = kzCloudSave::Get();
    switch (_state) {
        case NONE: break;
        case CONNECTING:
            if (cloud) {
                cloud->Connect();
            }
            break;
        case DISCONNECTING:
            if (cloud) {
                cloud->Disconnect();
            }
            break;
        default: kzLogError("Unsupported state start (%s)", StateName(_state)); break;
    }
}

// The name is more than a label: UICallback answers "caui_error:ok" by closing the sub-popup. The
// onClose handler only forgets the pointer, which lets Update open the next one.
void CloudAchUI::_OpenSub(const std::string& text, const kzUIPopupButtons& buttons, const std::string& name) {
    kzUIPopup* popup = kzUIPopup::Create(name);
    popup->params.text = text;
    popup->params.buttons = buttons;
    popup->params.autoClose = false;
    popup->params.onClose = [this] { _subPopup = nullptr; };
    _subPopup = popup->Open();
}

bool CloudAchUI::UICallback(const std::string& message) {
    if (message == "caui:connect") {
        _AddUIEvent("connect");
        // Only a request; the backend is called from _UpdateState, during Update.
        _SetState(CONNECTING);
    } else if (message == "caui:disconnect") {
        _AddUIEvent("disconnect");
        _SetState(DISCONNECTING);
    } else if (message == "caui:save") {
        // The event is recorded even when there is no main save to write.
        _AddUIEvent("save");
        if (SaveData::Main) {
            SaveData::Main->SaveGame();
        }
    } else if (message == "caui:ach") {
        if (kzAchievements* achievements = kzAchievements::Get()) {
            achievements->OpenUI();
        }
    } else if (message == "caui:lead") {
        if (kzLeaderboards* leaderboards = kzLeaderboards::Get()) {
            leaderboards->OpenUI();
        }
    } else if (message == "caui_error:ok") {
        _AddUIEvent("error_ok");
        if (_subPopup) {
            _subPopup->Close(false);
        }
    } else if (message == "caui_popup:ok") {
        // Only recorded here; the message still counts as handled.
        _AddUIEvent("close");
    } else {
        return false;
    }
    return true;
}

// Puts a common prefix before the action, so "save" is sent as "cloudsaveui_save"; without an
// analytics service the event is dropped.
void CloudAchUI::_AddUIEvent(const std::string& what) {
    if (kzAnalytics* analytics = kzAnalytics::Get()) {
        analytics->AddEvent(kzAnalytics::EventUI, kzAnalytics::ParamAction, "cloudsaveui_" + what);
    }
}
