/*
 * Cuts a sprite's frame into a grid of up to nine quads that fill the content size. A change of
 * frame, insets or size leads to updateGeometry, which rebuilds the slices from the cap insets; a
 * colour change only retints them. The base class keeps the texture, rect and region, and its
 * setters reach the overrides here through virtual calls. For this reason the insets must be set
 * before the base init, and the size must be saved around a frame change.
 */
#include "engine/widgets/Scale9Sprite.h"

#include "engine/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/RefFactory.h"
#include "engine/render/Renderer.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/widgets/VertexColor.h"

namespace engine {
namespace {

// Splits a length into three spans: fixed ends of the given sizes (shrunk in proportion when
// they do not fit) around a stretching middle.
std::array<float, 4> spans(float total, float first, float last) {
    const float ends = first + last;
    if (ends > total && ends > 0) {
        // Ends of 20 and 20 in a total of 10 become 5 and 5, giving 0, 5, 5, 10 with an empty
        // middle. In a total of 100 they stay whole: 0, 20, 80, 100.
        first = total * first / ends;
        last = total - first;
    }
    return {0.0f, first, total - last, total};
}

}  // namespace

Scale9Sprite* Scale9Sprite::create() {
    auto* sprite = new Scale9Sprite();
    return finishCreate(sprite, sprite->init());
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    auto* sprite = new Scale9Sprite();
    return finishCreate(sprite, sprite->initWithSpriteFrame(frame, capInsets));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) {
        log("Scale9Sprite: no sprite frame named " + frameName);
        return nullptr;
    }
    return createWithSpriteFrame(frame, capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    // Stored first because the base init calls setSpriteFrame, which already builds slices from
    // the insets.
    m_capInsets = capInsets;
    return Sprite::initWithSpriteFrame(frame);
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        return;
    }
    // The base call resets the content size to the frame's untrimmed size, so the old one is
    // copied beforehand and put back. For the first frame the trimmed size is used instead, which
    // also replaces a size set earlier: a 64x64 picture trimmed to 40x30 gives 40x30.
    const Size kept = getContentSize();
    const bool keep = m_hasFrame;
    Sprite::setSpriteFrame(frame);
    m_hasFrame = true;
    if (keep) {
        setContentSize(kept);
    } else {
        setContentSize(frame->getRect().size);
    }
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    m_capInsets = capInsets;
    updateGeometry();
}

void Scale9Sprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
    updateGeometry();
}

Rect Scale9Sprite::effectiveInsets() const {
    const Size& frame = getTextureRect().size;
    // One empty side is enough to choose the middle third: a 30x60 frame then gives x 10, y 20,
    // width 10, height 20.
    if (m_capInsets.size.width <= 0 || m_capInsets.size.height <= 0) {
        return Rect(frame.width / 3, frame.height / 3, frame.width / 3, frame.height / 3);
    }
    return m_capInsets;
}

void Scale9Sprite::updateGeometry() {
    m_slices.clear();
    const Size& frame = getTextureRect().size;
    if (!getTexture() || frame.width <= 0 || frame.height <= 0) {
        return;
    }
    const Rect insets = effectiveInsets();
    // Source spans as fractions of the frame, from its left and from its bottom.
    const float left = clampf(insets.getMinX(), 0, frame.width);
    // Each far cap is limited to what the near one leaves, so the two never exceed the frame and
    // the fractions do not run backwards. A 30 wide frame with insets from 10 to 20 has caps of 10
    // and 10 and u = 0, 1/3, 2/3, 1.
    const float right = clampf(frame.width - insets.getMaxX(), 0, frame.width - left);
    const float top = clampf(insets.getMinY(), 0, frame.height);
    const float bottom = clampf(frame.height - insets.getMaxY(), 0, frame.height - top);
    const std::array<float, 4> u = {0.0f, left / frame.width, 1.0f - right / frame.width, 1.0f};
    const std::array<float, 4> v = {0.0f, bottom / frame.height, 1.0f - top / frame.height, 1.0f};
    const Size& size = getContentSize();
    const std::array<float, 4> x = spans(size.width, left, right);
    // The insets count from the top but node space from the bottom, so the bottom cap comes first
    // here, as in v. Caps keep their source length: 10 and 10 in a width of 100 give x = 0, 10,
    // 90, 100.
    const std::array<float, 4> y = spans(size.height, bottom, top);
    const Color4B color = vertexColorOf(*this);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A width of 20 with caps of 10 and 10 has no middle column, leaving at most six
            // slices.
            if (x[column + 1] - x[column] <= 0 || y[row + 1] - y[row] <= 0) {
                continue;
            }
            Quad slice;
            slice.bl.position = Vec2(x[column], y[row]);
            slice.br.position = Vec2(x[column + 1], y[row]);
            slice.tl.position = Vec2(x[column], y[row + 1]);
            slice.tr.position = Vec2(x[column + 1], y[row + 1]);
            slice.bl.texCoords = region().texCoords(u[column], v[row]);
            slice.br.texCoords = region().texCoords(u[column + 1], v[row]);
            slice.tl.texCoords = region().texCoords(u[column], v[row + 1]);
            slice.tr.texCoords = region().texCoords(u[column + 1], v[row + 1]);
            slice.bl.color = slice.br.color = slice.tl.color = slice.tr.color = color;
            m_slices.push_back(slice);
        }
    }
}

void Scale9Sprite::updateColor() {
    // The base call tints only the single quad it owns, which draw does not use here.
    Sprite::updateColor();
    const Color4B color = vertexColorOf(*this);
    for (Quad& slice : m_slices) {
        slice.bl.color = slice.br.color = slice.tl.color = slice.tr.color = color;
    }
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
    if (m_slices.empty()) {
        return;
    }
    QuadsCommand command;
    command.texture = getTexture();
    command.quads = m_slices.data();
    command.quadCount = m_slices.size();
    command.blend = getBlendFunc();
    command.transform = transform;
    renderer.drawQuads(command);
}

}  // namespace engine
