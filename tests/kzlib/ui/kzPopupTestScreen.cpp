/*
 * Sets up a headless scene in which popups can open with their art, font and managers, and clears
 * the global state it touched when it goes. The constructor empties the caches and sets the
 * resource paths before it loads the sprite sheets, then picks the language and installs graphics
 * and input. The destructor closes the popups and steps frames until they are gone before it
 * removes the sheets.
 */
#include "tests/kzlib/ui/kzPopupTestScreen.h"

#include "engine/platform/FileUtils.h"
#include "engine/resources/FontAtlasCache.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/view/GLView.h"
#include "kzlib/ui/kzScenix.h"

namespace kztest {

namespace {

const char* const SHEETS[] = {"1_0.plist", "1_1.plist", "2_0.plist"};

// Fonts and images are cached by name: other tests' files of the same names must not stay.
void _ForgetCachedFiles() {
    engine::FontAtlasCache::getInstance().removeAllFontAtlases();
    engine::TextureCache::getInstance().removeAllTextures();
}

}  // namespace

kzPopupTestScreen::kzPopupTestScreen(float frameWidth, float frameHeight) : headless(frameWidth, frameHeight) {
    _ForgetCachedFiles();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(KZ_ASSET_ROOT);
    // Must come before the sheets are loaded: their names carry no folder and are looked up in
    // "sd/" first, then in the root.
    files.setSearchPaths({"sd/", ""});
    for (const char* sheet : SHEETS) {
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
    }
    kzLoc::SetLanguage(LANG_ENGLISH);
    kzLoc::_SetFontFileName();
    graphics.Install();
    input.Install();
    kzUIPopup::DEFAULT_FULLSCREEN_BG_COLOR = engine::Color4B(0, 0, 0, 180);
}

kzPopupTestScreen::~kzPopupTestScreen() {
    kzUIPopup::ForceCloseAllPopups();
    // The cast cuts off a part of a frame, and the two extra frames make up for it. This works
    // here because the managers are destroyed only after the destructor body.
    Frames(static_cast<int>(kzUIPopup::CLOSE_TIME / DT) + 2);
    for (const char* sheet : SHEETS) {
        engine::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(sheet);
    }
    // The colour is static and shared by the whole program, so the value set in the constructor
    // must not reach later tests.
    kzUIPopup::DEFAULT_FULLSCREEN_BG_COLOR = engine::Color4B(255, 255, 255, 155);
    _ForgetCachedFiles();
}

void kzPopupTestScreen::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        headless.runFrames(1, DT);
        selector.Update(DT);
        graphics.Update(DT);
        input.Update(DT);
        swipes.Update(DT);
        input.PostUpdate(DT);
    }
}

void kzPopupTestScreen::SetScreen(float frameWidth, float frameHeight) {
    SetScreen(frameWidth, frameHeight, engine::Rect(0, 0, frameWidth, frameHeight));
}

void kzPopupTestScreen::SetScreen(float frameWidth, float frameHeight, const engine::Rect& safeArea) {
    headless.view().setFrameSize(frameWidth, frameHeight);
    headless.view().setSafeAreaRect(safeArea);
}

engine::Rect WorldBox(const engine::Node* node) {
    engine::Rect box;
    kzScenix::ComputeBoundingBoxRecursively(node, box, true);
    return box;
}

}  // namespace kztest
