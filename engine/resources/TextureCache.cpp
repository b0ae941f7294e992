#include "engine/resources/TextureCache.h"

#include "engine/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scheduler/Director.h"
#include "engine/scheduler/MainThreadQueue.h"
#include "engine/view/GLView.h"

namespace engine {
namespace {

// What the view's largest texture holds; decoding more could never make a texture.
std::size_t maxDecodedBytes() {
    const GLView* view = Director::getInstance()->getOpenGLView();
    const auto side = static_cast<std::size_t>(view && view->getMaxTextureSize() > 0 ? view->getMaxTextureSize() : 4096);
    return side * side * 4;
}

std::optional<Image> loadImage(const std::string& name, const std::string& path, std::size_t maxBytes) {
    if (path.empty()) {
        log("TextureCache: file not found: " + name);
        return std::nullopt;
    }
    const auto bytes = FileUtils::getInstance().getDataFromFile(path);
    if (!bytes) {
        return std::nullopt;
    }
    return Image::decode(*bytes, name, maxBytes);
}

}  // namespace

TextureCache& TextureCache::getInstance() {
    static TextureCache instance(Director::getInstance()->getScheduler()->mainThreadQueue());
    return instance;
}

TextureCache::TextureCache(MainThreadQueue& completions)
    : m_completions(completions), m_self(std::make_shared<TextureCache*>(this)) {}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (Texture2D* cached = getTextureForKey(name)) {
        return cached;
    }
    auto image = loadImage(name, FileUtils::getInstance().fullPathForFilename(name), maxDecodedBytes());
    if (!image) {
        log("TextureCache: cannot load " + name);
        return nullptr;
    }
    Texture2D* texture = Texture2D::create(*image);
    m_textures[name] = texture;
    return texture;
}

void TextureCache::addImageAsync(const std::string& name, Callback callback) {
    if (Texture2D* cached = getTextureForKey(name)) {
        m_completions.post([texture = RefPtr<Texture2D>(cached), callback = std::move(callback)] {
            if (callback) {
                callback(texture.get());
            }
        });
        return;
    }
    // The job touches nothing of the cache but the queue, which outlives it.
    m_decoder.post([self = std::weak_ptr<TextureCache*>(m_self), completions = &m_completions, name,
                    path = FileUtils::getInstance().fullPathForFilename(name), maxBytes = maxDecodedBytes(),
                    callback = std::move(callback)]() mutable {
        auto image = std::make_shared<std::optional<Image>>(loadImage(name, path, maxBytes));
        completions->post([self, name = std::move(name), image, callback = std::move(callback)] {
            if (const auto cache = self.lock()) {
                (*cache)->complete(name, std::move(*image), callback);
            }
        });
    });
}

void TextureCache::complete(const std::string& name, std::optional<Image> image, const Callback& callback) {
    Texture2D* texture = getTextureForKey(name);
    if (!texture && image) {
        texture = Texture2D::create(*image);
        m_textures[name] = texture;
    }
    if (!texture) {
        log("TextureCache: cannot load " + name);
    }
    if (callback) {
        callback(texture);
    }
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
    std::erase_if(m_textures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeAllTextures() {
    m_textures.clear();
}

}  // namespace engine
