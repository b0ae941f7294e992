/*
 * Redirects drawing into a texture and shows that texture as a single quad. begin or
 * beginWithClear pushes the texture as the render target and end pops it; clear and visitNode work
 * only in between. A flag tracks this state, and calls out of order are logged and ignored. Saving
 * is queued with the renderer, outside such a pair, and its result comes back through the
 * scheduler.
 */
#include "engine/widgets/RenderTexture.h"

#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Image.h"
#include "engine/scheduler/Director.h"
#include "engine/widgets/VertexColor.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    // The texture is made first, so a refused size leaves no node to release.
    Texture2D* texture = Texture2D::createEmpty(width, height);
    if (!texture) {
        log("RenderTexture: cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " texture");
        return nullptr;
    }
    auto* node = new RenderTexture();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->m_texture = texture;
    node->Node::setOpacityModifyRGB(true);
    node->setContentSize(texture->getContentSize());
    node->autorelease();
    return node;
}

Renderer& RenderTexture::renderer() const {
    return *Director::getInstance()->getRenderer();
}

void RenderTexture::begin() {
    if (m_drawing) {
        log("RenderTexture: begin while already drawing");
        return;
    }
    m_drawing = true;
    renderer().pushRenderTarget(m_texture.get(), nullptr);
}

void RenderTexture::beginWithClear(const Color4F& color) {
    if (m_drawing) {
        log("RenderTexture: begin while already drawing");
        return;
    }
    m_drawing = true;
    renderer().pushRenderTarget(m_texture.get(), &color);
}

void RenderTexture::clear(const Color4F& color) {
    if (!m_drawing) {
        log("RenderTexture: clear outside begin and end");
        return;
    }
    // The colour is applied by pushing a target, so the texture is popped and pushed again with
    // it; m_drawing stays true throughout.
    renderer().popRenderTarget();
    renderer().pushRenderTarget(m_texture.get(), &color);
}

void RenderTexture::visitNode(Node* node) {
    if (!node) {
        return;
    }
    if (!m_drawing) {
        log("RenderTexture: visit outside begin and end");
        return;
    }
    const Node* parent = node->getParent();
    // visit is given the parent's world transform, not the node's own, so ancestors still place
    // the node; one without a parent starts from the identity.
    node->visit(renderer(), parent ? parent->getNodeToWorldTransform() : AffineTransform::identity());
}

void RenderTexture::end() {
    if (!m_drawing) {
        log("RenderTexture: end without begin");
        return;
    }
    m_drawing = false;
    renderer().popRenderTarget();
}

bool RenderTexture::saveToFile(const std::string& fullPath, SaveCallback callback) {
    if (fullPath.empty()) {
        log("RenderTexture: no file to save to");
        return false;
    }
    if (m_drawing) {
        log("RenderTexture: cannot save while drawing");
        return false;
    }
    // Runs after what was drawn before it, when the texture holds those pixels.
    renderer().drawCustom([self = RefPtr<RenderTexture>(this), fullPath, callback = std::move(callback)] {
        // Both closures hold self, so the node and its texture outlive the queued work even if the
        // scene drops them. The true returned below means only that the save was queued; a failed
        // write shows up as an empty path in the callback.
        const bool saved = self->m_texture->toImage().saveToFile(fullPath);
        if (!saved) {
            log("RenderTexture: cannot save " + fullPath);
        }
        Director::getInstance()->getScheduler()->performFunctionInMainThread(
            [self, path = saved ? fullPath : std::string(), callback] {
                if (callback) {
                    callback(self.get(), path);
                }
            });
    });
    return true;
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& transform) {
    const float width = static_cast<float>(m_texture->getPixelsWide());
    const float height = static_cast<float>(m_texture->getPixelsHigh());
    const Color4B color = vertexColorOf(*this);
    Quad quad;
    // The bottom corners take v = 1 and the top ones v = 0, so the row at v = 0 appears on top.
    // The tint is worked out on each draw, so colour changes need no stored copy updated.
    quad.bl = Vertex{Vec2(0, 0), color, Vec2(0, 1)};
    quad.br = Vertex{Vec2(width, 0), color, Vec2(1, 1)};
    quad.tl = Vertex{Vec2(0, height), color, Vec2(0, 0)};
    quad.tr = Vertex{Vec2(width, height), color, Vec2(1, 0)};
    QuadsCommand command;
    command.texture = m_texture.get();
    command.quads = &quad;
    command.quadCount = 1;
    command.transform = transform;
    renderer.drawQuads(command);
}

}  // namespace engine
