/*
 * Owns two container nodes in the application's scene, one for the drifting field and one for
 * shooting stars, and animates them from Update. Both are built once the star frame and the scene
 * exist, and are dropped and rebuilt when the safe area changes size. What moves depends on the
 * game mode: the main menu drifts the field and launches shooting stars, play drifts it unless the
 * saved graphics option is non-zero, and in other modes the field keeps its place. Both nodes are
 * retained here and released through _Forget.
 */
#include "game/menu/BackgroundStars.h"

#include <cstdio>

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/widgets/Sprite.h"
#include "game/menu/ScreenSize.h"
#include "game/progress/SaveData.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/core/kzRandom.h"
#include "kzlib/ui/kzScenix.h"

namespace {

const engine::Color3B BLUE_STAR(199, 228, 253);
constexpr const char* SHOOTING_STAR = "etoile_filante";

// Takes the node out of the scene and gives up the reference that _Install took with retain. The
// pointer is cleared through the reference, so a second call does nothing and Update sees that the
// field must be rebuilt.
void RemoveAndRelease(engine::Node*& node) {
    if (node == nullptr) {
        return;
    }
    node->removeFromParent();
    node->release();
    node = nullptr;
}

}  // namespace

BackgroundStars::~BackgroundStars() { _Forget(); }

void BackgroundStars::_Forget() {
    RemoveAndRelease(m_stars);
    RemoveAndRelease(m_shootingStars);
}

void BackgroundStars::Update(float dt) {
    const engine::Size area = ScreenSize::SafeArea();
    // The last size is static and so shared by all instances. Star positions were drawn for the
    // old dimensions, so a change drops the field, and the same update goes on to build a new one.
    if (!(area == s_lastSize)) {
        s_lastSize = area;
        _Forget();
    }
    if (m_stars == nullptr && !_Install()) {
        return;
    }
    kzGame* game = kzGame::Get();
    if (game == nullptr || game->GetGameMode() == nullptr) {
        return;
    }
    const bool mainMenu = game->GetGameModeId() == MAIN_MENU_MODE;
    if (mainMenu) {
        m_shootingTimer -= dt;
        if (m_shootingTimer < 0) {
            m_shootingTimer = 1 + kzRandom::Global->ExtractUnit();
            _ShootStar();
        }
    }
    const bool reduced = SaveData::Main != nullptr && SaveData::Main->gamePlayData.graphicsOption != 0;
    if (mainMenu || (game->GetGameModeId() == IN_GAME_MODE && !reduced)) {
        _Drift(dt, area);
    }
}

void BackgroundStars::_Drift(float dt, const engine::Size& area) {
    // Both steps are measured in widths, so the direction of travel does not depend on the
    // screen's shape: width 1000 and dt 0.1 give 0.5 to the right and 0.3 up.
    const float dx = dt * area.width * DRIFT_SPEED.x;
    const float dy = dt * area.width * DRIFT_SPEED.y;
    if (dx < 0 || dy < 0) {
        kzLogError("we only support moving in one direction");
    }
    for (engine::Node* star : m_stars->getChildren()) {
        float x = star->getPositionX() + dx;
        float y = star->getPositionY() + dy;
        if (x > area.width + WRAP_MARGIN) {
            x = -WRAP_MARGIN;
        }
        if (y > area.height + WRAP_MARGIN) {
            y = -WRAP_MARGIN;
        }
        star->setPosition(x, y);
    }
}

bool BackgroundStars::_Install() {
    char name[32];
    std::snprintf(name, sizeof(name), "star%02d.png", 1);
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    engine::Scene* scene = ScreenSize::Scene();
    if (frame == nullptr || scene == nullptr || frame->getRect().size.width <= 0) {
        return false;
    }
    m_stars = kzScenix::Node("bg_stars");
    m_stars->retain();
    scene->addChild(m_stars, Z_ORDER);

    const engine::Size frameSize = ScreenSize::Frame();
    // Ties the star size to the screen width instead of the picture's pixels. A frame 15 wide on a
    // 1000 wide screen gives 1000 * 1.5 / 15 / 1000 = 0.1, and a draw of 0.5 then makes the scale
    // 0.1 + 0.275 = 0.375.
    const float f = frameSize.width * 1.5f / frame->getRect().size.width / 1000;
    kzRandom random(SEED);
    for (int i = 0; i < STAR_COUNT; ++i) {
        // This draw is thrown away but still advances the seeded sequence. Adding, removing or
        // reordering draws in this loop would change the look of the whole field.
        random.ExtractNumber();
        engine::Sprite* star = engine::Sprite::createWithSpriteFrame(frame);
        star->setOpacity(0);
        star->setScale(f + random.ExtractUnit() * 5.5f * f);
        if (random.ExtractNumber() % 2 == 1) {
            star->setColor(BLUE_STAR);
        }
        const float delay = random.ExtractUnit() * FADE_DELAY_MAX;
        const auto opacity = static_cast<std::uint8_t>(random.ExtractNumber() % 50 + 30);
        const float duration = FADETO_DELAY_MIN + random.ExtractUnit() * (FADETO_DELAY_MAX - FADETO_DELAY_MIN);
        if (delay == 0 && duration == 0) {
            star->setOpacity(opacity);
        } else {
            star->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeTo::create(duration, opacity)));
        }
        m_stars->addChild(star);
        const float x = random.ExtractUnit() * frameSize.width;
        const float y = random.ExtractUnit() * frameSize.height;
        star->setPosition(x, y);
    }
    m_shootingTimer = 1 + kzRandom::Global->ExtractUnit();
    m_shootingStars = kzScenix::Node("shootingstarcontainer");
    m_shootingStars->retain();
    scene->addChild(m_shootingStars, Z_ORDER);
    return true;
}

void BackgroundStars::_ShootStar() {
    engine::Sprite* star = kzScenix::CreateSpriteWithAnim(SHOOTING_STAR, false, true, 0);
    if (star == nullptr) {
        return;
    }
    const engine::Size area = ScreenSize::SafeArea();
    kzRandom& random = *kzRandom::Global;
    star->setScale(0.5f + random.ExtractUnit() * 0.4f);
    star->setOpacity(static_cast<std::uint8_t>(random.ExtractNumber() % 180 + 20));
    // The range reaches 30 percent of the screen beyond each edge: with a width of 1000, a draw of
    // 0 gives -300 and a draw of 0.5 gives 500.
    const float x = -0.3f * area.width + random.ExtractUnit() * 1.6f * area.width;
    const float y = -0.3f * area.height + random.ExtractUnit() * 1.6f * area.height;
    star->setPosition(x, y);
    star->setRotation(random.ExtractUnit() * 360);
    m_shootingStars->addChild(star);
}
