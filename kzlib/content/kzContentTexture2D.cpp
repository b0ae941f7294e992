/*
 * Requests one texture from the asynchronous cache and reaches LOADED by either of two routes: the
 * request's callback, or LoadUpdate finding the texture in the cache. A failed load also ends in
 * LOADED, after an error is logged.
 */
#include "kzlib/content/kzContentTexture2D.h"

#include <utility>

#include "engine/resources/TextureCache.h"
#include "kzlib/core/kzLog.h"

kzContentTexture2D::kzContentTexture2D(const char* name, bool keep, float duration)
    : kzContentTexture2D(name, nullptr, keep, duration) {}

kzContentTexture2D::kzContentTexture2D(const char* name, std::function<std::string()> fileName, bool keep,
                                       float duration)
    : kzContent(name, keep, duration),
      m_fileName(std::move(fileName)),
      m_self(std::make_shared<kzContentTexture2D*>(this)) {}

void kzContentTexture2D::Load() {
    _ResetElapsed();
    // The chooser runs on each Load, so the file can differ from one load to the next.
    const std::string file = m_fileName ? m_fileName() : GetName();
    // Loading before the request: a completion that came at once must not be undone.
    _SetState(LOADING);
    std::weak_ptr<kzContentTexture2D*> self = m_self;
    engine::TextureCache::getInstance().addImageAsync(file, [self, file](engine::Texture2D* texture) {
        const std::shared_ptr<kzContentTexture2D*> content = self.lock();
        if (!content || (*content)->GetState() != LOADING) {
            return;
        }
        if (texture == nullptr) {
            // A missing texture must not hold the loading screen forever.
            kzLogError("could not load texture %s", file.c_str());
        }
        (*content)->_SetState(LOADED);
    });
}

void kzContentTexture2D::LoadUpdate(float dt) {
    kzContent::LoadUpdate(dt);
    // If this poll sees the texture before the callback runs, the callback finds the state no
    // longer LOADING and does nothing.
    if (engine::TextureCache::getInstance().getTextureForKey(GetName()) != nullptr) {
        _SetState(LOADED);
    }
}

void kzContentTexture2D::Unload() { _SetState(UNLOADED); }

void kzContentTexture2D::Prefetch() {
    // Calling the chooser here could give a different file from the one Load picks later.
    if (!m_fileName) {
        engine::TextureCache::getInstance().prefetchImage(GetName());
    }
}
