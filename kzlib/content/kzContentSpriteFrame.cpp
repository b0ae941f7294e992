/*
 * Requests a sheet's texture from the asynchronous cache and finishes in the callback, which
 * registers the frames and sets LOADED. The state links the two halves: Unload only changes it,
 * and a callback that no longer finds LOADING drops its result.
 */
#include "kzlib/content/kzContentSpriteFrame.h"

#include <string>

#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzLog.h"

kzContentSpriteFrame::kzContentSpriteFrame(const char* plist, bool keep, float duration)
    : kzContent(plist, keep, duration), m_self(std::make_shared<kzContentSpriteFrame*>(this)) {}

void kzContentSpriteFrame::Load() {
    _ResetElapsed();
    const std::string plist = GetName();
    const std::string texture = kzGenerics::Replace(plist, ".plist", ".png");
    // Loading before the request: a completion that came at once must not be undone.
    _SetState(LOADING);
    std::weak_ptr<kzContentSpriteFrame*> self = m_self;
    engine::TextureCache::getInstance().addImageAsync(texture, [self, plist, texture](engine::Texture2D* image) {
        const std::shared_ptr<kzContentSpriteFrame*> content = self.lock();
        // A failed lock means the content was destroyed; another state means it was unloaded or
        // already completed by an earlier request.
        if (!content || (*content)->GetState() != LOADING) {
            return;
        }
        // The game's art: a sheet that cannot be used leaves screens without their pictures.
        if (image == nullptr) {
            kzGame::Refuse("could not load sprite sheet texture " + texture);
        } else if (!engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(plist, image)) {
            kzGame::Refuse("could not load sprite sheet " + plist);
        }
        (*content)->_SetState(LOADED);
    });
}

void kzContentSpriteFrame::Unload() { _SetState(UNLOADED); }

void kzContentSpriteFrame::Prefetch() {
    // Load derives the same name, "a.plist" giving "a.png", so the picture decoded here is the one
    // it later requests.
    engine::TextureCache::getInstance().prefetchImage(kzGenerics::Replace(GetName(), ".plist", ".png"));
}
