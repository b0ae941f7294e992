/*
 * Builds the settings screen and its option rows, and carries out what the rows and link buttons
 * do. CreateSettingsMenu makes a menu of rows whose callbacks change SaveData::Main and then call
 * _RefreshLabels, which finds the tagged rows again and rewrites their text. init wraps that menu
 * and the other boxes, sizes them from one unit taken from the sound row, and hands them to
 * _Arrange. The icon buttons carry a "settings:" message instead of a callback, and UICallback
 * acts on what follows that prefix.
 */
#include "game/menu/Settings.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/widgets/Menu.h"
#include "game/app/ORV.h"
#include "game/menu/GMMainMenu.h"
#include "game/menu/LanguageSelection.h"
#include "game/menu/LevelCounterNode.h"
#include "game/play/FullGrid.h"
#include "game/play/GMGame.h"
#include "game/play/Instructions.h"
#include "game/play/Tutorial.h"
#include "game/progress/SaveData.h"
#include "game/services/Config.h"
#include "game/ui/UI.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/services/kzCloudSave.h"
#include "kzlib/services/kzMoreGames.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzUI.h"
#include "kzlib/ui/kzUIPopup.h"
#include "kzlib/ui/kzUILayoutableMenu.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"
#include "kzlib/ui/kzUILayoutableScale9Sprite.h"

namespace {

std::string Text(const std::string& id) { return kzLoc::GetText(id.c_str()); }

const engine::Color3B CREDITS_COLOUR(186, 178, 151);

// Gives null for a null menu, for a tag that is not there and for a child of another type, so
// callers test the result before using it.
kzUILayoutableMenuItemSprite* Row(kzUILayoutableMenu* menu, int tag) {
    return menu != nullptr ? dynamic_cast<kzUILayoutableMenuItemSprite*>(menu->getChildByTag(tag)) : nullptr;
}

// A label "Sound" at volume 3 becomes "Sound (3/" followed by the maximum and ")". snprintf cuts a
// result longer than 255 bytes to fit the buffer.
std::string VolumeText(const char* id, int volume) {
    char text[256];
    std::snprintf(text, sizeof(text), "%s (%d/%d)", Text(id).c_str(), volume, SaveData::MAX_VOLUME);
    return text;
}

// Does nothing when there is no game or no grid, since the same rows are also tapped from the main
// menu.
void RedrawBoard() {
    if (GMGame* game = GMGame::Get(); game != nullptr && game->GetGrid() != nullptr) {
        game->GetGrid()->LevelChanged(true);
    }
}

// Rewrites the state texts from the save. A row that the menu lacks is skipped, so a new tagged
// row needs its own block here to show a value. It runs at the end of CreateSettingsMenu and after
// each change made by a row.
void _RefreshLabels(kzUILayoutableMenu* menu) {
    SaveData* save = SaveData::Main;
    if (save == nullptr) {
        return;
    }
    if (kzUILayoutableMenuItemSprite* row = Row(menu, Settings::TAG_SOUND)) {
        // The off icon stands for volume 0 alone; 1 and above show the normal one.
        UI::SetIcon(row, save->soundVol > 0 ? "button_sound" : "button_soundoff");
        UI::SetText(row, VolumeText("sound", save->soundVol));
    }
    if (kzUILayoutableMenuItemSprite* row = Row(menu, Settings::TAG_MUSIC)) {
        UI::SetIcon(row, save->musicVol > 0 ? "button_music" : "button_musicoff");
        UI::SetText(row, VolumeText("music", save->musicVol));
    }
    const GamePlayData& play = save->gamePlayData;
    if (kzUILayoutableMenuItemSprite* row = Row(menu, Settings::TAG_GRAPHICS)) {
        UI::SetText(row, Text("graphics") + ": " +
                             Text(Settings::GraphicsOptionTextId(play.graphicsOption)));
    }
    if (kzUILayoutableMenuItemSprite* row = Row(menu, Settings::TAG_METRIC)) {
        UI::SetText(row, Text("system") + ": " + Text(play.imperial ? "imperial" : "metric"));
    }
    if (kzUILayoutableMenuItemSprite* row = Row(menu, Settings::TAG_CONTRAST)) {
        UI::SetText(row, Text("contrast") + ": " +
                             Text(play.highContrast ? "contrast_high" : "contrast_normal"));
    }
}

// Shared by the legal rows and the links in UICallback. The event is recorded first, because
// opening a URL can move the application to the background.
void OpenLink(const std::string& event, const std::string& url) {
    Settings::AddUIEvent(event);
    kzGenerics::OpenURL(url);
}

}  // namespace

std::string Settings::GraphicsOptionTextId(int option) {
    switch (option) {
        case 1: return "graphics_without_animations";
        case 3: return "graphics_classic";
        default: return "graphics_full";
    }
}

void Settings::AddUIEvent(const std::string& action) { GMMainMenu::AddUIEvent(action); }

// An x below 0.5 lowers the volume and the rest raise it: 0.49 calls DecMusic, 0.5 calls IncMusic.
// Nothing is clamped here, so the limits are left to those SaveData methods.
void Settings::_Volume(kzUILayoutableMenu* menu, bool music, float x) {
    SaveData* save = SaveData::Main;
    if (save == nullptr) {
        return;
    }
    if (music) {
        x < 0.5f ? save->DecMusic() : save->IncMusic();
        if (ORV* app = ORV::Get()) {
            // Asks for the new music volume to be taken up at once instead of at some later start
            // of the music.
            app->GetSounds().RefreshMusic();
        }
    } else {
        x < 0.5f ? save->DecSound() : save->IncSound();
    }
    save->SaveGame();
    _RefreshLabels(menu);
}

// Any stored value other than 0 already plays reduced, so the row only ever toggles 0 and 1:
// a save carrying 2 or more comes back to full graphics at the first tap.
void Settings::_Graphics(kzUILayoutableMenu* menu) {
    SaveData* save = SaveData::Main;
    if (save == nullptr) {
        return;
    }
    // A reference into the save, so the assignment below changes the stored option itself. The
    // event then carries the new value: a tap at 0 records "graphics1".
    int& option = save->gamePlayData.graphicsOption;
    option = option == 0 ? 1 : 0;
    AddUIEvent("graphics" + std::to_string(option));
    _RefreshLabels(menu);
    RedrawBoard();
}

void Settings::_Contrast(kzUILayoutableMenu* menu) {
    SaveData* save = SaveData::Main;
    if (save == nullptr) {
        return;
    }
    // Also a reference into the save. After the flip it holds the new state, so the event names
    // what the player switched to.
    bool& high = save->gamePlayData.highContrast;
    high = !high;
    AddUIEvent(high ? "contrast_high" : "contrast_normal");
    _RefreshLabels(menu);
    RedrawBoard();
}

void Settings::_Metric(kzUILayoutableMenu* menu) {
    SaveData* save = SaveData::Main;
    if (save == nullptr) {
        return;
    }
    // The event has the same name for both directions, so it tells that the system was switched
    // but not to which one.
    AddUIEvent("system");
    save->gamePlayData.imperial = !save->gamePlayData.imperial;
    _RefreshLabels(menu);
}

// Adds the rows from top to bottom in the order they are created. Several callbacks capture the
// raw menu pointer and may run only while the menu lives; they belong to the menu's own buttons,
// which ties the two lifetimes together.
kzUILayoutableMenu* Settings::CreateSettingsMenu(int buttonLayer, bool withHowToPlay) {
    kzUILayoutableMenu* menu = kzUI::CreateMenu(nullptr, "menu_settings");
    menu->layer = buttonLayer;
    // The two volume rows take a callback that receives the x of the tap, which _Volume needs to
    // tell lowering from raising. The other rows take a callback without arguments.
    kzUILayoutableMenuItemSprite* row = UI::CreateButton(
        menu, "sound", Text("sound"), [menu](float x) { _Volume(menu, false, x); }, true, BUTTON, true);
    row->setTag(TAG_SOUND);
    UI::ShowArrows(row);
    row = UI::CreateButton(
        menu, "music", Text("music"), [menu](float x) { _Volume(menu, true, x); }, false, BUTTON, true);
    row->setTag(TAG_MUSIC);
    UI::ShowArrows(row);
    // Created without text: _RefreshLabels at the end of this method fills in the name and the
    // current value. The tag is what it finds the row by, so a row without one would stay blank.
    UI::CreateButton(menu, "graphics", "", [menu] { _Graphics(menu); }, false, BUTTON, false)->setTag(TAG_GRAPHICS);
    UI::CreateButton(menu, "contrast", "", [menu] { _Contrast(menu); }, false, BUTTON, false)->setTag(TAG_CONTRAST);
    // Without a cloud interface there is no provider to name: the row is left out.
    const std::string cloudId = kzCloudSave::Get() != nullptr ? kzCloudSave::Get()->GetLocId() : "";
    // The id serves both as the button's name and as the id of its text.
    if (!cloudId.empty()) {
        UI::CreateButton(
            menu, cloudId, Text(cloudId),
            [] {
                AddUIEvent("cloudsave_open");
                if (ORV* app = ORV::Get()) {
                    app->GetCloudAchUI().Open();
                }
            },
            false, BUTTON, false);
    }
    UI::CreateButton(
        menu, "stats", Text("statistics"),
        [] {
            AddUIEvent("stats");
            // When no popup comes back, the tap does no more than record its event.
            if (kzUIPopup* popup = LevelCounterNode::Popup()) {
                popup->Open();
            }
        },
        false, BUTTON, false);
    if (withHowToPlay) {
        UI::CreateButton(
            menu, "howtoplay", Text("howtoplay"),
            [] {
                AddUIEvent("howtoplay");
                // A new popup with new pages is built on each tap, so nothing is carried over from
                // the last time it was open.
                HowToPlayPopup()->Open();
            },
            false, BUTTON, false);
    }
    UI::CreateButton(
        menu, "language", Text("language"),
        [] {
            AddUIEvent("lang_open");
            if (kzUIPopup* popup = LanguageSelection::Popup()) {
                popup->Open();
            }
        },
        false, BUTTON, false);
    // Starts with the bare word for the system; _RefreshLabels adds the chosen unit system after
    // it.
    UI::CreateButton(menu, "metric", Text("system"), [menu] { _Metric(menu); }, false, BUTTON, false)
        ->setTag(TAG_METRIC);
    UI::CreateButton(
        menu, "rate", Text("ratethegame"),
        [] {
            AddUIEvent("rate_ui");
            kzGenerics::RateGame();
        },
        false, BUTTON, false);
    UI::CreateButton(
        menu, "legal", Text("termsofuse"), [] { OpenLink("termsofuse", kzGenerics::TermsOfUseURL); }, false,
        BUTTON, false);
    UI::CreateButton(
        menu, "legal", Text("privacypolicy"),
        [] { OpenLink("privacypolicy", kzGenerics::PrivacyPolicyURL); }, false, BUTTON, false);
    // Has to follow the creation of the tagged rows, as it looks them up in the menu. It comes
    // before the alignment so that the rows are placed with their final texts.
    _RefreshLabels(menu);
    menu->AlignVertically(0, UIPOS_CENTER, UIPOS_CENTER);
    return menu;
}

// The result still contains the <role> tags and goes through kzLoc::ParseLoc in init before it
// becomes a label.
std::string Settings::CreditsText() {
    // All seven translated texts share this buffer, and snprintf drops what goes beyond 2047
    // bytes. The lines added later go to a std::string and do not count towards that limit.
    char roles[2048];
    std::snprintf(roles, sizeof(roles), "<role>%s</role>\n%s\n\n<role>%s</role>\n%s\n\n<role>%s</role>\n%s\n\n%s",
                  Text("programming").c_str(), Text("programmer").c_str(),
                  Text("art").c_str(), Text("artist").c_str(),
                  Text("specialthanks").c_str(), Text("thanks").c_str(),
                  Text("othercredits").c_str());
    std::string text = roles;
    text += "\n\n\n" + Text("copyright") + "\n";
    kzGame* game = kzGame::Get();
    text += (game != nullptr ? game->GetVersion() : std::string()) + "\n";
    // Without a kzGame the version line above is empty and this one reads "and release"; the
    // instant flag makes it "and release instant".
    text += std::string(game != nullptr ? game->GetPlatformShortName() : "and") + " release";
    if (kzGame::_googleplay_instant.Get()) {
        text += " instant";
    }
    text += "\nA" + std::to_string(Config::GetParam("_ID_ADS"));
    return text;
}

// Gathers the tutorial's pages under one node and gives that node to the popup as its additional
// content. The items vector is needed only while the pages are being made.
kzUIPopup* Settings::HowToPlayPopup() {
    std::vector<InstructionsItem> items;
    Tutorial::CreateHowToPlayItems(items);
    engine::Node* node = kzScenix::Node("htp");
    std::vector<engine::Node*> nodes = Instructions::CreateNodes(items, node);
    // Must run before the loop below, whose x and opacity have to be the last ones written to the
    // pages.
    Instructions::Layout(engine::Rect(0, 0, 1, 1), nodes);
    // The pages show whole and at once, not sliding in as in the play screen's box.
    for (engine::Node* page : nodes) {
        page->setPositionX(0);
        page->setOpacity(255);
    }
    kzUIPopup* popup = kzUIPopup::Create("howtoplay");
    popup->params.buttons = kzUIPopupButtons::OkNoUIMessage;
    popup->params.additionalNode = node;
    popup->params.tapOutsideCloses = true;
    popup->params.backCloses = true;
    return popup;
}

// A failed init deletes the node at once, as nothing else owns it yet. A finished node is
// autoreleased, so the caller has to add it to a parent or retain it to keep it.
Settings* Settings::create() {
    auto* node = new Settings();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

// The order matters: the options menu comes first because its sound row gives _unit, and the
// widths and gaps after it are multiples of that unit. _Arrange comes last, when the boxes exist
// and have their sizes.
bool Settings::init() {
    if (!kzUILayoutableNode::init()) {
        return false;
    }
    setName("settings");
    kzUILayoutableMenu* menu = CreateSettingsMenu(0, true);
    kzUILayoutableMenuItemSprite* sound = Row(menu, TAG_SOUND);
    engine::Node* soundBg = sound != nullptr ? sound->getNormalImage() : nullptr;
    // The unit is the height of the sound row's background, or the reference size when that image
    // is missing. At a height of 100 the boxes are 800 wide and 50 apart, and the badges are 40
    // apart.
    _unit = soundBg != nullptr ? soundBg->getContentSize().height : kzUI::GetRefSize();
    const float width = BOX_WIDTH_UNITS * _unit;
    engine::Node* options = UI::CreateBox("box_bg.png", Text("options"), menu, width);

    kzUILayoutableMenu* supportMenu = kzUI::CreateMenu(nullptr, "menu_support");
    // These names come back in UICallback once the prefix is gone, so a link added here needs a
    // branch there, and a place in its swipe test, under the same name.
    for (const char* link : {"mail", "facebook", "twitter", "instagram", "discord", "web"}) {
        UI::CreateButtonIcon(supportMenu, std::string("button_") + link, std::string("settings:") + link, BUTTON);
    }
    supportMenu->AlignHorizontally(0.2f * _unit);
    engine::Node* support = UI::CreateBox("box_bg.png", Text("support"), supportMenu, width);

    kzUILayoutableNode* moreGames = kzUILayoutableNode::create("more_games");
    kzUILayoutableMenu* firstHalf = kzUI::CreateMenu(moreGames, "moregames");
    kzUILayoutableMenu* secondHalf = kzUI::CreateMenu(moreGames, "moregames");
    kzMoreGames* games = kzMoreGames::Get();
    kzUI* ui = kzUI::Get();
    // Without a games list or a kzUI both rows stay empty, and the box is still made.
    if (games != nullptr && ui != nullptr) {
        const std::vector<kzMoreGame>& list = games->GetGames();
        // Integer division puts the odd game in the second row: 5 games give 2 and 3, and a single
        // game leaves the first row empty.
        const size_t half = list.size() / 2;
        for (size_t i = 0; i < list.size(); ++i) {
            ui->CreateButton(i < half ? firstHalf : secondHalf, list[i].id + ".png", "settings:moregames:" + list[i].id,
                             BUTTON);
        }
    }
    firstHalf->AlignHorizontally(GAMES_GAP * _unit);
    secondHalf->AlignHorizontally(GAMES_GAP * _unit);
    // The two rows are menus of no height: the spacing runs from centre to centre, so it takes
    // the badges' height and the same gap as between two badges of a row.
    float badgeHeight = 0;
    for (const kzUILayoutableMenu* row : {firstHalf, secondHalf}) {
        for (const engine::Node* badge : row->getChildren()) {
            // Takes the height as drawn, so a badge 200 high at scale 0.5 counts as 100. Without
            // badges the height stays 0 and the spacing is the gap alone.
            badgeHeight = std::max(badgeHeight, badge->getContentSize().height * badge->getScaleY());
        }
    }
    moreGames->AlignVertically(badgeHeight + GAMES_GAP * _unit, UIPOS_CENTER, UIPOS_CENTER);
    engine::Node* ourGames = UI::CreateBox("box_bg.png", Text("ourgames"), moreGames, width);

    kzLabel* label = kzLabel::create(kzLoc::ParseLoc(CreditsText()), engine::TextHAlignment::Left, 0, engine::Vec2());
    // Stays null when the label cannot be made, and _Arrange then leaves the box out.
    engine::Node* credits = nullptr;
    if (label != nullptr) {
        label->setColor(CREDITS_COLOUR);
        label->setScale(0.7f);
        // The line width is measured before scaling, so it is divided by the label's scale. At a
        // unit of 100 it is 750 / 0.7, about 1071, which is drawn 750 wide and fits the 800 of the
        // box. A change of the scale has to be made in both lines.
        label->setMaxLineWidth(7.5f * _unit / 0.7f);
        credits = UI::CreateBox("box_bg.png", Text("credits"), label, width);
    }
    _Arrange(options, support, ourGames, credits);
    return true;
}

// Adds the boxes to this node and places them, skipping null ones in both layouts. Without a
// kzGraphics the landscape layout is used.
void Settings::_Arrange(engine::Node* options, engine::Node* support, engine::Node* ourGames, engine::Node* credits) {
    kzGraphics* graphics = kzGraphics::Get();
    const bool landscape = graphics == nullptr || graphics->orientation == kzGraphics::LANDSCAPE;
    if (!landscape) {
        for (engine::Node* box : {options, support, ourGames, credits}) {
            if (box != nullptr) {
                addChild(box);
            }
        }
        AlignVertically(0.5f * _unit, UIPOS_CENTER, UIPOS_CENTER);
        return;
    }
    kzUILayoutableNode* columns[2] = {kzUILayoutableNode::create("col1"), kzUILayoutableNode::create("col2")};
    // The outer index is the column and the inner one runs from top to bottom, so options and
    // support share the left column.
    engine::Node* boxes[2][2] = {{options, support}, {ourGames, credits}};
    for (int c = 0; c < 2; ++c) {
        for (engine::Node* box : boxes[c]) {
            if (box != nullptr) {
                columns[c]->addChild(box);
            }
        }
        columns[c]->AlignVertically(0.5f * _unit, UIPOS_START, UIPOS_CENTER);
        engine::Node* sizeFrom = c == 0 ? options : credits;
        // A column is a plain node that does not take its size from its children, so it borrows
        // that of one of its boxes for the alignment below.
        columns[c]->setContentSize(sizeFrom != nullptr ? sizeFrom->getContentSize() : engine::Size());
        addChild(columns[c]);
    }
    // Needs the borrowed sizes. If they were cleared first, the columns would count as having no
    // width and end up half a unit apart, one over the other.
    AlignHorizontally(0.5f * _unit);
    for (kzUILayoutableNode* column : columns) {
        column->setContentSize(engine::Size());
    }
}

// During a swipe a known message is swallowed but still reported as handled, while an unknown one
// gives false as usual. The test for known messages and the branches below therefore have to list
// the same names.
bool Settings::UICallback(const std::string& message) {
    // Every button of the screen lies under its swipe: a finger lifted after a scroll chose
    // nothing, whichever button it ended on.
    GMMainMenu* mainMenu = GMMainMenu::Get();
    const bool swiping = mainMenu != nullptr && mainMenu->IsAnySwipeActive();
    if (message == "twitter" || message == "discord" || message == "instagram" || message == "facebook" ||
        message == "mail" || message == "web" || message.rfind("moregames:", 0) == 0) {
        if (swiping) {
            return true;
        }
    }
    if (message == "twitter") {
        OpenLink(message, kzGenerics::TwitterURL);
    } else if (message == "discord") {
        OpenLink(message, kzGenerics::DiscordURL);
    } else if (message == "instagram") {
        OpenLink(message, kzGenerics::InstagramURL);
    } else if (message == "facebook") {
        OpenLink(message, kzGenerics::FacebookURL);
    } else if (message == "mail") {
        OpenLink(message, kzGenerics::MailURL());
    } else if (message == "web") {
        OpenLink(message, kzGenerics::WebURL);
    } else if (message.rfind("moregames:", 0) == 0) {
        // The prefix "moregames:" is 10 characters long, so "moregames:abc" gives "abc".
        const std::string id = message.substr(10);
        AddUIEvent("moregames_" + id);
        kzMoreGames* games = kzMoreGames::Get();
        // Passes on the result of the launch, so here false can also mean that a known message did
        // not start a game.
        return games != nullptr && games->LaunchGame(id);
    } else {
        return false;
    }
    return true;
}
