/*
 * Keeps loaded textures by name and loads missing ones either at once or through worker threads.
 * An asynchronous load registers a Decode in m_decodes, a worker fills its pixels, and a
 * completion posted to the main-thread queue makes the texture, caches it and answers the waiting
 * callbacks. Since both maps are touched on the main thread alone, they need no lock.
 */
#include "engine/resources/TextureCache.h"

#include <algorithm>
#include <thread>

#include "engine/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scheduler/Director.h"
#include "engine/scheduler/MainThreadQueue.h"
#include "engine/view/GLView.h"

namespace engine {
namespace {

// Enough for the few large sheets a screen loads at once to decode side by side.
constexpr unsigned kMaxDecoders = 8;

unsigned decoderCount() {
    // hardware_concurrency may return 0 when the count is unknown; the lower bound still gives one
    // decoder.
    return std::clamp(std::thread::hardware_concurrency(), 1u, kMaxDecoders);
}

// What the view's largest texture holds; decoding more could never make a texture.
std::size_t maxDecodedBytes() {
    const GLView* view = Director::getInstance()->getOpenGLView();
    // Without a view, or before it knows its limit, a side of 4096 is assumed, which allows 4096 *
    // 4096 * 4 = 67108864 bytes.
    const auto side = static_cast<std::size_t>(view && view->getMaxTextureSize() > 0 ? view->getMaxTextureSize() : 4096);
    return side * side * 4;
}

}  // namespace

TextureCache& TextureCache::getInstance() {
    static TextureCache instance(Director::getInstance()->getScheduler()->mainThreadQueue());
    return instance;
}

TextureCache::TextureCache(MainThreadQueue& completions)
    : m_completions(completions), m_self(std::make_shared<TextureCache*>(this)), m_decoders(decoderCount()) {}

// Does not join a decode already in flight for the name. It reads the file itself, and complete
// later finds the texture cached and leaves the decoded pixels unused.
Texture2D* TextureCache::addImage(const std::string& name) {
    if (Texture2D* cached = getTextureForKey(name)) {
        return cached;
    }
    const std::string path = FileUtils::getInstance().fullPathForFilename(name);
    std::optional<Texture2D::FilePixels> pixels = Texture2D::readFile(name, path, maxDecodedBytes());
    if (!pixels) {
        log("TextureCache: cannot load " + name);
        return nullptr;
    }
    return cacheFromFile(name, std::move(*pixels), path);
}

void TextureCache::addImageAsync(const std::string& name, Callback callback) {
    if (Texture2D* cached = getTextureForKey(name)) {
        // The RefPtr keeps the texture alive until the callback runs, even if the cache drops it
        // in between.
        m_completions.post([texture = RefPtr<Texture2D>(cached), callback = std::move(callback)] {
            if (callback) {
                callback(texture.get());
            }
        });
        return;
    }
    const auto found = m_decodes.find(name);
    if (found != m_decodes.end() && found->second->failureUntold) {
        // A prefetch that failed: this load gets its answer, a later one reads the file again.
        m_decodes.erase(found);
        m_completions.post([self = std::weak_ptr<TextureCache*>(m_self), name, callback = std::move(callback)] {
            if (self.lock()) {
                log("TextureCache: cannot load " + name);
                if (callback) {
                    callback(nullptr);
                }
            }
        });
        return;
    }
    const std::shared_ptr<Decode> decode = found != m_decodes.end() ? found->second : startDecode(name);
    decode->callbacks.push_back(std::move(callback));
}

void TextureCache::prefetchImage(const std::string& name) {
    // A failed prefetch that nobody has heard of still has its entry in m_decodes, so prefetching
    // that name again does not read the file again.
    if (getTextureForKey(name) == nullptr && !m_decodes.contains(name)) {
        startDecode(name);
    }
}

std::shared_ptr<TextureCache::Decode> TextureCache::startDecode(const std::string& name) {
    auto decode = std::make_shared<Decode>();
    decode->name = name;
    decode->path = FileUtils::getInstance().fullPathForFilename(name);
    m_decodes[name] = decode;
    // The job touches nothing of the cache but the queue, which outlives it; the decode's
    // pixels are the job's until the completion it posts runs.
    m_decoders.post([self = std::weak_ptr<TextureCache*>(m_self), completions = &m_completions, decode,
                     maxBytes = maxDecodedBytes()] {
        decode->pixels = Texture2D::readFile(decode->name, decode->path, maxBytes);
        completions->post([self, decode] {
            if (const auto cache = self.lock()) {
                (*cache)->complete(decode);
            }
        });
    });
    return decode;
}

void TextureCache::complete(const std::shared_ptr<Decode>& decode) {
    const auto found = m_decodes.find(decode->name);
    // Erasing before the callbacks run matters: a callback that asks for the same name after a
    // failure then starts a new decode instead of joining this finished one. The comparison makes
    // sure that only this decode's own entry goes.
    if (found != m_decodes.end() && found->second == decode) {
        m_decodes.erase(found);
    }
    // A texture cached under the name while the worker was busy wins over the decoded pixels, so
    // those who already hold it and those called back share one object.
    Texture2D* texture = getTextureForKey(decode->name);
    if (!texture && decode->pixels) {
        texture = cacheFromFile(decode->name, std::move(*decode->pixels), decode->path);
        Director::getInstance()->getRenderer()->prepareTexture(*texture);
    }
    // Nobody is waiting, so the failure is stored back under the name for addImageAsync to report.
    if (!texture && decode->callbacks.empty()) {
        decode->failureUntold = true;
        m_decodes.emplace(decode->name, decode);
        return;
    }
    if (!texture) {
        log("TextureCache: cannot load " + decode->name);
    }
    // A callback may ask for more loads; these are its own.
    const std::vector<Callback> callbacks = std::move(decode->callbacks);
    for (const Callback& callback : callbacks) {
        if (callback) {
            callback(texture);
        }
    }
}

Texture2D* TextureCache::cacheFromFile(const std::string& name, Texture2D::FilePixels pixels, const std::string& path) {
    Texture2D* texture = Texture2D::createFromFile(std::move(pixels), path);
    // The new texture is autoreleased; the map's RefPtr is what keeps it beyond that.
    m_textures[name] = texture;
    return texture;
}

void TextureCache::addTexture(const std::string& name, Texture2D* texture) {
    if (texture) {
        m_textures[name] = texture;
    }
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    const auto found = m_textures.find(name);
    return found == m_textures.end() ? nullptr : found->second.get();
}

// Searches the whole map. For a texture cached under several names, the result is whichever the
// unordered map yields first.
std::string TextureCache::getKeyForTexture(const Texture2D* texture) const {
    for (const auto& [name, cached] : m_textures) {
        if (cached.get() == texture) {
            return name;
        }
    }
    return {};
}

void TextureCache::removeTextureForKey(const std::string& name) {
    m_textures.erase(name);
}

void TextureCache::removeTexture(const Texture2D* texture) {
    // Drops the texture under each name it has, not just one.
    std::erase_if(m_textures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeAllTextures() {
    m_textures.clear();
}

}  // namespace engine
