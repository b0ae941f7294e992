#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/resources/Texture2D.h"
#include "engine/scheduler/WorkerPool.h"

namespace engine {

class MainThreadQueue;

// Textures by the name they were asked for (a relative name is looked up along the search
// paths). Textures stay until removed. Main thread only, except that the asynchronous loads
// read, decode and premultiply their files on worker threads, several at once, and complete
// on the main thread as they land. A texture made there goes to the director's renderer at
// once (which may upload it and release its pixels), before anyone is called back.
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
    // when the texture is cached already or the file is missing. A load of a name already in
    // flight (or prefetched) waits for that decode instead of starting another.
    void addImageAsync(const std::string& name, Callback callback);
    // Starts decoding a texture that will be asked for soon, calling no one back; it is cached
    // when it lands, in a later frame. A failure is told to the first load that asks for it.
    void prefetchImage(const std::string& name);
    // Blocks until every asynchronous decode asked for so far is done; its completion still
    // runs on the main thread at the next frame.
    void waitForAsyncLoads() { m_decoders.waitUntilIdle(); }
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
    // One file being read: the worker writes the pixels, the rest is the main thread's.
    struct Decode {
        std::string name;
        std::string path;
        std::optional<Texture2D::FilePixels> pixels;
        // Landed without anyone to tell, and failed: the first load asking for it is told.
        bool failureUntold = false;
        std::vector<Callback> callbacks;
    };

    std::shared_ptr<Decode> startDecode(const std::string& name);
    void complete(const std::shared_ptr<Decode>& decode);
    Texture2D* cacheFromFile(const std::string& name, Texture2D::FilePixels pixels, const std::string& path);

    MainThreadQueue& m_completions;
    std::unordered_map<std::string, RefPtr<Texture2D>> m_textures;
    // The decodes not yet completed (or failed untold), by name.
    std::unordered_map<std::string, std::shared_ptr<Decode>> m_decodes;
    // Completions queued after this cache is gone must not touch it.
    std::shared_ptr<TextureCache*> m_self;
    // Last, so it stops (and waits for the decoding in progress) before the rest goes.
    WorkerPool m_decoders;
};

}  // namespace engine
