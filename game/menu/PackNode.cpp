/*
 * Draws a pack as a tinted planet and, for a list entry, lays a menu button over it with the name,
 * completion bar, sizes and difficulty badges. A press on the button runs through _Pressed to the
 * two static callbacks, which all nodes share. The planet's picture sets the node's size, and the
 * button's labels and parts are placed in fractions of it. The static builders for the bar, the
 * size text and the orbiting items need no PackNode, so other screens can use them alone.
 */
#include "game/menu/PackNode.h"

#include <string>

#include "engine/actions/Animate.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/resources/AnimationCache.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/Sprite.h"
#include "game/app/Sounds.h"
#include "game/menu/DiffNode.h"
#include "game/menu/PackArt.h"
#include "game/progress/Pack.h"
#include "game/progress/PackSave.h"
#include "game/progress/SaveData.h"
#include "game/ui/UI.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/ui/kzActionWithCallbacks.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzMenuItemSprite.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzUI.h"
#include "kzlib/ui/kzUILayoutableMenu.h"

namespace {

const engine::Color3B NAME_SHADOW(40, 86, 154);
const engine::Color3B YELLOW(255, 213, 0);
const engine::Color3B PALE(186, 178, 151);
const engine::Color3B BAR_COLOR(139, 133, 113);
constexpr float NAME_SCALE = 0.8f;
constexpr float BAR_SCALE = 0.75f;
constexpr float SIZE_TEXT_SCALE = 0.5f;
constexpr float SEPARATOR_STRETCH = 1.5f;
constexpr float PLANET_BADGE_SCALE = 1.4f;

// A numbers-font label, or one in the main font when the language has no numbers font.
kzLabel* NumbersLabel(const std::string& text, engine::TextHAlignment alignment) {
    const std::string font = UI::NumbersFont();
    return font.empty() ? kzLabel::create(text, alignment) : kzLabel::createWithBMFont(font, text, alignment);
}

// The pack name's font: that entry of the language's font list, the main font otherwise.
kzLabel* NameLabel(const std::string& text, int fontIndex) {
    const kzLoc* loc = kzLoc::Get();
    // Index 0 stands for the main font, as does an index past the end of the list.
    if (loc != nullptr && fontIndex > 0 && fontIndex < static_cast<int>(loc->GetFonts().size())) {
        return kzLabel::createWithBMFont(loc->GetFonts()[static_cast<size_t>(fontIndex)], text);
    }
    return kzLabel::create(text);
}

}  // namespace

PackNode* PackNode::create(Pack* pack, PNType type) {
    auto* node = new PackNode();
    if (!node->init(pack, type)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

// The planet has to exist before _AddListEntry runs, which measures the button and its labels by
// it. An unknown picture name leaves an empty sprite in its place, so m_planet is never null once
// init has succeeded.
bool PackNode::init(Pack* pack, PNType type) {
    if (pack == nullptr || !engine::Node::init()) {
        return false;
    }
    m_pack = pack;
    // PackListNode::GetPackNode looks the node up by this exact name, prefix included.
    setName("pack:" + pack->GetId());
    const PackArt art(*pack);
    m_planet = engine::Sprite::createWithSpriteFrameName(art.picture);
    if (m_planet == nullptr) {
        m_planet = engine::Sprite::create();
    }
    m_planet->setColor(art.colour);
    setContentSize(m_planet->getContentSize());
    kzScenix::PlaceAtCenter(this, m_planet);
    if (type == PN_LIST_ENTRY) {
        _AddListEntry();
    }
    return true;
}

// Puts the button together. With save data loaded, both the completed count and the total come
// from the pack's save; otherwise the bar shows 0 out of the pack's own level count.
void PackNode::_AddListEntry() {
    int done = 0;
    int total = m_pack->GetNbLevels();
    if (SaveData::Main != nullptr) {
        PackSave* save = SaveData::Main->GetPackSave(m_pack);
        done = save->ComputeNbCompletedLevels();
        total = static_cast<int>(save->completed.size());
    }
    kzUILayoutableMenu* menu = kzUI::CreateMenu(this, getName());
    // The button and its labels are centred on the planet, which sits at the node's centre.
    kzScenix::PlaceAtCenter(this, menu);
    engine::Node* normal = kzScenix::Node("normal");
    engine::Node* selected = kzScenix::Node("selected");
    kzMenuItemSprite* item = kzMenuItemSprite::create(normal, selected, [this](engine::Ref*) { _Pressed(); });
    item->setName("mi");
    // The two state nodes hold just labels, so the item is given the planet's size to make the
    // whole planet respond to a press.
    item->setContentSize(m_planet->getContentSize());
    menu->addChild(item);
    _AddNameLabels(normal, selected);

    std::string smallest;
    std::string largest;
    LevelDiff lowest = LEVEL_DIFF_EASY;
    LevelDiff highest = LEVEL_DIFF_EASY;
    m_pack->GetMinMaxInfos(smallest, largest, lowest, highest);
    // When the lowest and highest difficulty match, one larger badge stands above the sizes;
    // otherwise each size carries its own badge. Measured in fractions of the planet's height, the
    // single case has the bar at 0.43, the badge at 0.31, the sizes at 0.19 and 0.09 and the
    // separator at 0.14. The other case has the bar at 0.37, the sizes at 0.23 and 0.13 and the
    // separator at 0.18.
    const bool single = lowest == highest;
    m_progress = CreateProgressBar(done, total);
    kzScenix::PlaceRelative(item, m_progress, engine::Vec2(0.5f, single ? 0.43f : 0.37f));

    const float h = single ? 0.14f : 0.18f;
    // A difficulty of 0 tells SizeDiffNode to leave the badge out.
    kzScenix::PlaceRelative(item, SizeDiffNode(smallest, PALE, single ? LevelDiff(0) : lowest, false),
                            engine::Vec2(0.5f, h + 0.05f));
    kzScenix::PlaceRelative(item, SizeDiffNode(largest, YELLOW, single ? LevelDiff(0) : highest, false),
                            engine::Vec2(0.5f, h - 0.05f));
    if (engine::Sprite* separator = engine::Sprite::createWithSpriteFrameName("pack_size_separator.png")) {
        if (!single) {
            separator->setScaleX(SEPARATOR_STRETCH);
        }
        kzScenix::PlaceRelative(item, separator, engine::Vec2(0.5f, h));
    }
    if (single) {
        DiffNode* badge = DiffNode::create(m_pack->GetLevelDiff(0), false);
        badge->setScale(DiffNode::GlobalScale * PLANET_BADGE_SCALE);
        kzScenix::PlaceRelative(item, badge, engine::Vec2(0.5f, h + 0.17f));
    }
}

// Writes the name into both states of the button. The normal state has a yellow label shifted
// slightly up and left over a dark one; the selected state has a single yellow label where the
// dark one was, so the name seems to sink in when pressed.
void PackNode::_AddNameLabels(engine::Node* normal, engine::Node* selected) {
    int fontIndex = 0;
    const std::string name = m_pack->GetNameAndFont(&fontIndex);
    const float planetWidth = m_planet->getContentSize().width;
    struct NameLabel {
        engine::Node* parent;
        engine::Color3B colour;
        engine::Vec2 position;
    };
    // The shadow comes before the yellow label because labels are added in this order and the
    // later one covers the earlier.
    const NameLabel labels[] = {
        {normal, NAME_SHADOW, {0.5f, 0.67f}},
        {normal, YELLOW, {0.493f, 0.677f}},
        {selected, YELLOW, {0.5f, 0.67f}},
    };
    for (const NameLabel& def : labels) {
        // The leading :: is needed: the local struct of the same name hides the function.
        kzLabel* label = ::NameLabel(name, fontIndex);
        if (label == nullptr) {
            continue;
        }
        label->setScale(NAME_SCALE);
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setColor(def.colour);
        if (label->getContentSize().width > planetWidth) {
            std::string broken = name;
            // Only the last space becomes a line break, so "Rings of Ice" turns into "Rings of"
            // above "Ice". A name without spaces, or one still too wide after the break, is shrunk
            // to the planet's width.
            const size_t space = broken.rfind(' ');
            if (space != std::string::npos) {
                broken[space] = '\n';
                label->setString(broken);
            }
            if (label->getContentSize().width > planetWidth) {
                label->ScaleToFit(planetWidth, -1, NAME_SCALE);
            }
        }
        def.parent->addChild(label);
        // The position is computed from the planet's size and not from the parent's.
        label->setPosition(def.position.x * planetWidth, def.position.y * m_planet->getContentSize().height);
    }
}

void PackNode::_Pressed() {
    // Without an opener the press is dropped; without a swipe test it counts as not swiping. The
    // sound comes after this check, so an ignored press stays silent.
    if (!_open_level_selection || (_is_swipe_active && _is_swipe_active())) {
        return;
    }
    if (Sounds::Get() != nullptr) {
        Sounds::Get()->Play(SOUND_BTN_ADVANCE);
    }
    _open_level_selection(m_pack);
}

// Fades the planet's sprite alone; the button and its labels hang on the node beside it.
void PackNode::SetOpacity(unsigned char opacity) { m_planet->setOpacity(opacity); }

void PackNode::SetPercentage(float fraction) { SetPercentage(m_progress, fraction); }

void PackNode::SetPercentage(engine::ProgressTimer* bar, float fraction) {
    if (bar != nullptr) {
        bar->setPercentage(100.0f * (BAR_EMPTY + fraction * (BAR_FULL - BAR_EMPTY)));
    }
}

void PackNode::ShowSatellite(bool show) { _ShowOrbitingItem("satellite", show); }

void PackNode::ShowRocket(bool show) { _ShowOrbitingItem("rocket", show); }

// Any earlier item of that name goes first, so repeated calls with show set restart the animation
// and never stack two items. Satellite and rocket have separate names and can be shown together,
// but share ORBIT_TAG.
void PackNode::_ShowOrbitingItem(const std::string& name, bool show) {
    removeChildByName(name);
    if (!show) {
        return;
    }
    if (engine::Node* item = ItemWithAnim(name)) {
        item->setName(name);
        item->setTag(ORBIT_TAG);
        kzScenix::PlaceAtCenter(this, item);
    }
}

engine::Node* PackNode::ItemWithAnim(const std::string& name) {
    engine::Animation* animation = engine::AnimationCache::getInstance().getAnimation(name);
    // An animation without frames is turned away too, because the sprite is created from frame 0.
    if (animation == nullptr || animation->getFrameCount() == 0) {
        return nullptr;
    }
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(animation->getFrame(0));
    sprite->setLocalZOrder(-1);
    // The orbit goes behind the planet, comes in front from a sixth of the run and goes behind
    // again at five sixths, so the item seems to circle it.
    kzActionWithCallbacks* orbit = kzActionWithCallbacks::create(engine::Animate::create(animation));
    // The marks are fractions of one run: in a three-second animation the item is in front from
    // 0.5 to 2.5 seconds. It stays behind through the pause that follows, until the next run
    // passes its first sixth.
    orbit->AddCallback(0.0f, [sprite] { sprite->setLocalZOrder(-1); });
    orbit->AddCallback(1.0f / 6.0f, [sprite] { sprite->setLocalZOrder(1); });
    orbit->AddCallback(5.0f / 6.0f, [sprite] { sprite->setLocalZOrder(-1); });
    sprite->runAction(
        engine::RepeatForever::create(engine::Sequence::create(orbit, engine::DelayTime::create(ORBIT_PAUSE))));
    return sprite;
}

engine::ProgressTimer* PackNode::CreateProgressBar(int done, int total) {
    engine::Sprite* inside = engine::Sprite::createWithSpriteFrameName("pack_progress_inside.png");
    engine::ProgressTimer* bar = engine::ProgressTimer::create(inside != nullptr ? inside : engine::Sprite::create());
    bar->setName("progress");
    bar->setType(engine::ProgressTimer::Type::Bar);
    // With the midpoint at the left edge and change along x only, the bar fills from left to
    // right.
    bar->setMidpoint(engine::Vec2(0, 0.5f));
    bar->setBarChangeRate(engine::Vec2(1, 0));
    // A pack without levels shows an empty bar and avoids a division by zero.
    SetPercentage(bar, total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0.0f);
    bar->setScale(BAR_SCALE);
    bar->setColor(BAR_COLOR);
    bar->setOpacity(255);
    if (engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("pack_progress_outside.png")) {
        kzScenix::PlaceAtCenter(bar, frame);
    }
    if (kzLabel* doneLabel = NumbersLabel(std::to_string(done), engine::TextHAlignment::Right)) {
        // The two numbers are anchored on their inner edges, at 0.45 and 0.55 of the bar's width,
        // so more digits extend them outwards and the gap between them stays. As children of the
        // bar they also take its scale: 0.8 * 0.75 draws the completed count at 0.6.
        doneLabel->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        doneLabel->setScale(0.8f);
        doneLabel->setColor(YELLOW);
        kzScenix::PlaceRelative(bar, doneLabel, engine::Vec2(0.45f, 0.47f));
    }
    if (kzLabel* totalLabel = NumbersLabel(std::to_string(total), engine::TextHAlignment::Left)) {
        totalLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
        totalLabel->setScale(0.6f);
        totalLabel->setColor(PALE);
        kzScenix::PlaceRelative(bar, totalLabel, engine::Vec2(0.55f, 0.47f));
    }
    return bar;
}

// Lays out the text and the badge side by side, centred on the node's origin. If no label can be
// made, the node comes back empty instead of null, so callers can place it without a test.
kzUILayoutableNode* PackNode::SizeDiffNode(const std::string& sizeText, const engine::Color3B& colour, LevelDiff diff,
                                           bool withLabel) {
    kzUILayoutableNode* node = kzUILayoutableNode::create("sizediffnode");
    kzLabel* label = NumbersLabel(sizeText, engine::TextHAlignment::Center);
    if (label == nullptr) {
        return node;
    }
    label->setColor(colour);
    label->setScale(SIZE_TEXT_SCALE);
    node->addChild(label);
    // Content sizes leave out the node's own scale, so it is multiplied in here and for the badge
    // below.
    const float lw = label->getContentSize().width * SIZE_TEXT_SCALE;
    const float lh = label->getContentSize().height * SIZE_TEXT_SCALE;
    if (diff == 0) {
        node->setContentSize(engine::Size(lw, node->getContentSize().height));
        return node;
    }
    DiffNode* badge = DiffNode::create(diff, withLabel);
    badge->setScale(DiffNode::GlobalScale);
    node->addChild(badge);
    const float bw = badge->GetWidth() * DiffNode::GlobalScale;
    // The gap between the text and the badge is half the text's height.
    const float total = lw + bw + lh * 0.5f;
    // With a text 30 wide and 20 high and a badge 20 wide, total is 60: the text is centred at -15
    // and spans -30 to 0, the badge is centred at 20 and spans 10 to 30, which leaves the gap of
    // 10.
    label->setPositionX(-total / 2 + lw / 2);
    badge->setPosition(total / 2 - bw / 2, lh * 0.1f);
    node->setContentSize(engine::Size(total, node->getContentSize().height));
    return node;
}
