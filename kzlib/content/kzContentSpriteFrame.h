#pragma once

#include <memory>

#include "kzlib/content/kzContent.h"

// A ".plist" sprite sheet: its ".png" texture loads asynchronously, then its frames join the
// engine's sprite-frame cache, where they stay on Unload.
class kzContentSpriteFrame : public kzContent {
public:
    kzContentSpriteFrame(const char* plist, bool keep, float duration);

    void Load() override;
    void Unload() override;
    // Decodes the texture ahead.
    void Prefetch() override;

private:
    // Lets a completion that arrives after this content is gone see that it is.
    std::shared_ptr<kzContentSpriteFrame*> m_self;
};
