/*
 * Lays out a pack's level tiles in one pass over its levels. While walking, init opens a new
 * section through _AddSectionHeader whenever the size text or difficulty changes, and places each
 * tile by its section, row and column. A tile carries its level index as tag, which is how
 * GetLevelNode finds it, and its tap goes to the static _Click. The orientation is read once, so a
 * rotated screen needs a new node. The tiles keep the bare pack pointer, so the pack must outlive
 * them.
 */
#include "game/menu/LevelsNode.h"

#include "engine/widgets/Sprite.h"
#include "game/app/ORV.h"
#include "game/menu/GMMainMenu.h"
#include "game/menu/PackNode.h"
#include "game/play/GMGame.h"
#include "game/progress/Pack.h"
#include "game/progress/PackSave.h"
#include "game/progress/SaveData.h"
#include "game/ui/UI.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzMenuItemSprite.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzUI.h"
#include "kzlib/ui/kzUILayoutableMenu.h"

namespace {

const engine::Color3B SECTION_TEXT(186, 178, 151);
const engine::Color3B TINT_HARD(206, 53, 0);
const engine::Color3B TINT_MEDIUM(206, 115, 0);
const engine::Color3B TINT_EASY(255, 213, 0);
// The section bar spans this many times the half bar's width.
constexpr float BAR_SPAN = 1040.0f / 440.0f;
constexpr float HEADER_ROOM_IN_BAR_HEIGHTS = 20.0f;
// The size and difficulty over a section. Landscape puts the sections side by side, so the whole
// grid is drawn smaller there: its headers are larger to stay readable.
constexpr float HEADER_SCALE_PORTRAIT = 1.2f;
constexpr float HEADER_SCALE_LANDSCAPE = 1.9f;

bool IsLandscape() {
    kzGraphics* graphics = kzGraphics::Get();
    // With no graphics object the layout falls back to landscape.
    return graphics == nullptr || graphics->orientation == kzGraphics::LANDSCAPE;
}

}  // namespace

LevelsNode* LevelsNode::create(Pack* pack) {
    auto* node = new LevelsNode();
    if (!node->init(pack)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool LevelsNode::init(Pack* pack) {
    // Checked before anything else, because the node's name and the level loop both read the pack.
    if (pack == nullptr) {
        kzLogError("pack not set in levelsnode");
        return false;
    }
    if (!kzUILayoutableNode::init()) {
        return false;
    }
    setName("levelsnode:" + pack->GetId());
    m_menu = kzUI::CreateMenu(this, "levelsnode");
    const bool landscape = IsLandscape();
    PackSave* save = SaveData::Main != nullptr ? SaveData::Main->GetPackSave(pack) : nullptr;
    std::string sectionSize;
    int sectionDiff = -1;
    int sectionStart = 0;
    int rowsBefore = 0;
    const int count = pack->GetNbLevels();
    for (int i = 0; i < count; ++i) {
        // Without a save each level counts as state 2, which draws an undone tile with no icon.
        const int state = save != nullptr ? save->GetLevelUnlockState(i) : 2;
        // States 3 and 5 use the done picture, and 4 and 5 get the icon further down, so a level
        // in state 5 shows both.
        const bool done = state == 3 || state == 5;
        engine::Sprite* bg = engine::Sprite::createWithSpriteFrameName(done ? "level_bg_done.png" : "level_bg_notdone.png");
        if (bg == nullptr) {
            return false;
        }
        const LevelDiff diff = pack->GetLevelDiff(static_cast<unsigned>(i));
        if (done) {
            bg->setColor(diff == LEVEL_DIFF_HARD ? TINT_HARD : diff == LEVEL_DIFF_MEDIUM ? TINT_MEDIUM : TINT_EASY);
        }
        // The first tile's height is the step for rows and columns alike. It has to be known
        // before the first header is placed a few lines on.
        if (i == 0) {
            m_tile = bg->getContentSize().height;
        }
        // The tutorial's first level is a one-cell warm-up: it is shown under its neighbour's size.
        const std::string size = pack->GetSizeStringForLevel(pack->GetId() == "A" && i == 0 && count > 1 ? 1 : i);
        // A section starts on a fresh row, so a change of size or difficulty at any level
        // leaves its header clear of the tiles before it.
        if (i == 0 || size != sectionSize || static_cast<int>(diff) != sectionDiff) {
            if (i > 0) {
                // Rounds up, so a part-filled last row counts as a whole one: 7 tiles give (7 + 4)
                // / 5 = 2 rows, 5 tiles give 1.
                rowsBefore += (i - sectionStart + PER_ROW - 1) / PER_ROW;
            }
            // The header room is measured once, with the first section; if the bar picture is
            // missing it stays 0.
            if (m_sections == 0) {
                engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName("pack_section_bar_half.png");
                m_headerHeight = HEADER_ROOM_IN_BAR_HEIGHTS * (bar != nullptr ? bar->getContentSize().height : 0);
            }
            // Here m_sections still counts only the sections before this one, while the tiles
            // below see it raised by one. In portrait, a second section after 7 tiles has its
            // header 2 tiles and 1 header height down, and its first row 2 tiles and 2 header
            // heights down. In landscape it starts at 6.5 tiles and its header is centred at 9,
            // the middle of a row of five.
            const float s = static_cast<float>(m_sections);
            const engine::Vec2 at = landscape ? engine::Vec2(SECTION_WIDTH * m_tile * s + 2.5f * m_tile, 0)
                                              : engine::Vec2(2.5f * m_tile, -m_tile * rowsBefore - m_headerHeight * s);
            _AddSectionHeader(at, size, diff, landscape ? HEADER_SCALE_LANDSCAPE : HEADER_SCALE_PORTRAIT);
            sectionSize = size;
            sectionDiff = diff;
            sectionStart = i;
            ++m_sections;
        }
        // Rows and columns count from the section's start: level index 8 in a section that began
        // at 7 is row 0, column 1.
        const int r = (i - sectionStart) / PER_ROW;
        const int c = (i - sectionStart) % PER_ROW;
        const float sections = static_cast<float>(m_sections);
        kzMenuItemSprite* tile = kzMenuItemSprite::create(bg, nullptr, [pack, i](engine::Ref*) { _Click(pack, i); });
        tile->SetMode(kzMenuItemSprite::MODE_OPACITY, 255, 200);
        tile->setAnchorPoint(engine::Vec2(0, 0.5f));
        tile->setPosition(landscape ? engine::Vec2(m_tile * c + SECTION_WIDTH * m_tile * (sections - 1),
                                                   -m_tile * r - m_headerHeight)
                                    : engine::Vec2(m_tile * c, -m_tile * (rowsBefore + r) - m_headerHeight * sections));
        // The tag is the zero-based level index, while the number printed on the tile is one
        // higher.
        m_menu->addChild(tile, 0, i);
        if (kzLabel* number = kzLabel::createWithBMFont(UI::NumbersFont(), std::to_string(i + 1),
                                                        engine::TextHAlignment::Right)) {
            number->setScale(0.7f);
            number->setColor(engine::Color3B(0, 0, 0));
            number->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
            kzScenix::PlaceRelative(bg, number, engine::Vec2(0.9f, 0.05f));
        }
        if (state == 4 || state == 5) {
            if (engine::Sprite* wip = engine::Sprite::createWithSpriteFrameName("level_icon_wip.png")) {
                kzScenix::PlaceRelative(bg, wip, engine::Vec2(0.5f, 0.5f));
            }
        }
    }
    return true;
}

void LevelsNode::_AddSectionHeader(const engine::Vec2& at, const std::string& sizeText, int diff, float scale) {
    kzUILayoutableNode* sizeDiff =
        PackNode::SizeDiffNode(sizeText, SECTION_TEXT, static_cast<LevelDiff>(diff), true);
    float lw = 0;
    if (sizeDiff != nullptr) {
        sizeDiff->setScale(scale);
        sizeDiff->setPosition(at);
        addChild(sizeDiff);
        // The content size leaves the scale out, so it is multiplied in to get the width the badge
        // really takes. Without a badge it stays 0.
        lw = sizeDiff->getContentSize().width * scale;
    }
    for (const bool right : {false, true}) {
        engine::Sprite* half = engine::Sprite::createWithSpriteFrameName("pack_section_bar_half.png");
        if (half == nullptr) {
            return;
        }
        const float bw = half->getContentSize().width;
        const float span = bw * BAR_SPAN;
        // Each half takes half of what the badge leaves of the span. For a 440 wide picture the
        // span is 1040; with a badge of 200 each half is 420 wide, a stretch of about 0.95. A
        // picture of no width gives 0 instead of a division by zero.
        const float stretch = bw > 0 ? (span - lw) / 2 / bw : 0;
        half->setScaleX(stretch);
        half->setFlippedX(right);
        // Distance from the badge's centre to the half's centre: a gap of 2% of the span, half the
        // stretched bar and half the badge. In the example above that is 20.8 + 210 + 100 = 330.8,
        // used to the left and, with the picture mirrored, to the right.
        const float offset = 0.02f * span + stretch * bw / 2 + lw / 2;
        half->setPosition(at.x + (right ? offset : -offset), at.y);
        addChild(half);
    }
}

engine::Node* LevelsNode::GetLevelNode(int level) {
    return m_menu != nullptr ? m_menu->getChildByTag(level) : nullptr;
}

void LevelsNode::_Click(Pack* pack, int level) {
    GMMainMenu* menu = GMMainMenu::Get();
    // The swipe test keeps a finger that is dragging the list from starting the level it happens
    // to touch.
    if (menu == nullptr || menu->IsAnySwipeActive() || pack == nullptr) {
        return;
    }
    // Only the sound depends on the app object; the level loads without it.
    if (ORV* app = ORV::Get()) {
        app->GetSounds().Play(SOUND_BTN_ADVANCE);
    }
    GMGame::LoadGameWithLevel(pack->GetId(), level);
}
