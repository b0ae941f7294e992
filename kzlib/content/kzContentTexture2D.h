#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kzlib/content/kzContent.h"

// A texture loaded through the engine's asynchronous texture cache; it stays cached on Unload.
class kzContentTexture2D : public kzContent {
public:
    kzContentTexture2D(const char* name, bool keep, float duration);
    // The file is chosen when loading starts.
    kzContentTexture2D(const char* name, std::function<std::string()> fileName, bool keep, float duration);

    void Load() override;
    void LoadUpdate(float dt) override;
    void Unload() override;
    // Decodes ahead, unless the file is only chosen when loading starts.
    void Prefetch() override;

private:
    std::function<std::string()> m_fileName;
    // Lets a completion that arrives after this content is gone see that it is.
    std::shared_ptr<kzContentTexture2D*> m_self;
};
