#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/RefPtr.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture2D.h"
#include "engine/scheduler/WorkerThread.h"

namespace engine {

class MainThreadQueue;

// Textures by the name they were asked for (a relative name is looked up along the search
// paths). Textures stay until removed. Main thread only, except that decoding for the
// asynchronous loads runs on a worker thread.
class TextureCache {
public:
    // Null when the load failed.
    using Callback = std::function<void(Texture2D* texture)>;

    // Completes asynchronous loads through the director's main-thread queue.
    static TextureCache& getInstance();

    // Loads still in flight when the cache is destroyed never call back.
    explicit TextureCache(MainThreadQueue& completions);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Loads now, or returns the cached texture; null (after a log line) on failure.
    Texture2D* addImage(const std::string& name);
    // Always calls back on the main thread in a later frame, never inside this call, also
    // when the texture is cached already or the file is missing.
    // Blocks until every asynchronous load asked for so far is decoded; its completion still
    // runs on the main thread at the next frame.
    void waitForAsyncLoads() { m_decoder.waitUntilIdle(); }
    void addImageAsync(const std::string& name, Callback callback);
    // Caches a texture made elsewhere under a name, replacing any earlier one.
    void addTexture(const std::string& name, Texture2D* texture);

    // No loading: null unless a texture is cached under exactly this name.
    Texture2D* getTextureForKey(const std::string& name) const;
    // The name a texture is cached under, or empty.
    std::string getKeyForTexture(const Texture2D* texture) const;

    void removeTextureForKey(const std::string& name);
    void removeTexture(const Texture2D* texture);
    void removeAllTextures();

private:
    void complete(const std::string& name, std::optional<Image> image, const Callback& callback);

    MainThreadQueue& m_completions;
    std::unordered_map<std::string, RefPtr<Texture2D>> m_textures;
    // Completions queued after this cache is gone must not touch it.
    std::shared_ptr<TextureCache*> m_self;
    // Last, so it stops (and waits for the decoding in progress) before the rest goes.
    WorkerThread m_decoder;
};

}  // namespace engine
