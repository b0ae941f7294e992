/*
 * Shows the count of completed levels on an icon and assembles the statistics text from the save.
 * A tap on the icon calls Popup, which joins the play time and one _GenString block for each of
 * the two pack families, then has the whole string parsed at once. The badge itself does not read
 * the save: its number is whatever SetCompletedLevels was last given. Without a save the
 * statistics show zeros.
 */
#include "game/menu/LevelCounterNode.h"

#include <algorithm>
#include <cstdio>

#include "game/progress/Packs.h"
#include "game/progress/SaveData.h"
#include "game/ui/UI.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzUI.h"
#include "kzlib/ui/kzUILayoutableMenu.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"
#include "kzlib/ui/kzUIPopup.h"

namespace {

// An exclusive bound: _GenString asks for sizes 0 to 49, so only those can get a line of their
// own.
constexpr int MAX_LEVEL_SIZE = 50;

// A size of -1 is what _GenString passes for the total over the family; without a save the count
// is 0.
int CompletedLevels(bool daily, int size) {
    return SaveData::Main != nullptr ? SaveData::Main->GetNbCompletedLevels(daily, size) : 0;
}

// The text table's format, with its one "%s", filled; a format that does not have exactly that
// one placeholder would read past its arguments, so it gives the value alone, with an error.
std::string FormatOneString(const std::string& format, const std::string& value) {
    // In "Levels: %s" the first percent sign is at 8 and no other follows, so the text is
    // accepted. "%s of %s" fails on the second sign, and "%%" fails the comparison. The npos test
    // must come first, since compare throws for a start beyond the end.
    const size_t first = format.find('%');
    const bool single = first != std::string::npos && format.compare(first, 2, "%s") == 0 &&
                        format.find('%', first + 2) == std::string::npos;
    if (!single) {
        kzLog("LevelCounterNode", "text is no format of one string, with \"%s\"", format.c_str());
        return value;
    }
    return format.substr(0, first) + value + format.substr(first + 2);
}

std::string PlayTimeText() {
    const float seconds = SaveData::Main != nullptr ? SaveData::Main->playTime : 0;
    // Both casts round down: 7384 seconds give 2 hours, then 123.07 minutes less 120 give 3
    // minutes.
    const int hours = static_cast<int>(seconds / 60 / 60);
    const int minutes = static_cast<int>(seconds / 60 - static_cast<float>(hours) * 60);
    std::string text = kzLoc::GetText("hoursmins");
    text = kzGenerics::Replace(text, "<hours>", std::to_string(hours));
    return kzGenerics::Replace(text, "<minutes>", std::to_string(minutes));
}

}  // namespace

std::string _GenString(const std::string& titleId, bool daily) {
    const int total = CompletedLevels(daily, -1);
    std::string text = "<act>" + std::string(kzLoc::GetText(titleId.c_str())) + "</act>\n" +
                       FormatOneString(kzLoc::GetText("levelscompleted"),
                                       "<color=#ffffff>" + std::to_string(total) + "</color>");
    for (int size = 0; size < MAX_LEVEL_SIZE; ++size) {
        const int count = CompletedLevels(daily, size);
        // Sizes with nothing completed are left out, so a fresh save shows just the title and the
        // total.
        if (count > 0) {
            // Appended piece by piece: GCC 12 at -O3 takes a literal prefixed to a temporary for an
            // overlapping copy.
            text += '\n';
            text += Packs::SizeStringFromLevelSize(size, size);
            text += ": <color=#ffffff>";
            text += std::to_string(count);
            text += "</color>";
        }
    }
    return text;
}

LevelCounterNode* LevelCounterNode::create() {
    auto* node = new LevelCounterNode();
    // A node whose init fails is deleted here and never reaches autorelease, so callers get either
    // a complete node or null.
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool LevelCounterNode::init() {
    if (!engine::Node::init()) {
        return false;
    }
    setName("LevelCounterNode");
    _menu = kzUI::CreateMenu(this, "LevelCounterNode");
    _icon = UI::CreateButtonIcon(_menu, "levels_completed_icon", [] {
        if (kzUIPopup* popup = Popup()) {
            popup->Open();
        }
    }, kzUIType::BUTTON);
    // An empty font name selects the plain label instead of the bitmap font.
    const std::string font = UI::NumbersFont();
    _label = font.empty() ? kzLabel::create("", engine::TextHAlignment::Center)
                          : kzLabel::createWithBMFont(font, "", engine::TextHAlignment::Center);
    // Both parts are required: the placement below uses them together, and SetCompletedLevels uses
    // the label without a check.
    if (_icon == nullptr || _label == nullptr) {
        return false;
    }
    _label->setColor(engine::Color3B(255, 255, 255));
    kzScenix::PlaceRelative(_icon->getNormalImage(), _label, engine::Vec2(0.5f, 0.45f));
    _label->setScale(LABEL_SCALE);
    _label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return true;
}

void LevelCounterNode::SetCompletedLevels(int count) {
    _label->setString(std::to_string(count));
    const float maxWidth = MAX_WIDTH_IN_REF_SIZES * kzUI::GetRefSize();
    const float width = _label->getContentSize().width;
    // The scale is worked out afresh from LABEL_SCALE, so a short count after a long one grows
    // back. With a limit of 123, a width of 100 keeps scale 2, while 246 gives 2 * 123 / 246 = 1.
    // Taking the larger width as divisor keeps the scale from rising above LABEL_SCALE and also
    // covers a width of 0.
    _label->setScale(LABEL_SCALE * maxWidth / std::max(width, maxWidth));
}

kzUIPopup* LevelCounterNode::Popup() {
    std::string text = "<act>" + std::string(kzLoc::GetText("playtime")) + "</act>: <color=#ffffff>" + PlayTimeText() +
                       "</color>\n\n" + _GenString("classic_packs", false) + "\n\n" + _GenString("daily_packs", true);
    kzUIPopup* popup = kzUIPopup::Create(POPUP_NAME);
    popup->params.buttons = kzUIPopupButtons::OkNoUIMessage;
    popup->params.fullscreenBg = true;
    popup->params.tapOutsideCloses = true;
    popup->params.backCloses = true;
    // Parsing comes last, when the tags of the play time, titles and counts are all in one string.
    popup->params.text = kzLoc::ParseLoc(text);
    return popup;
}
