#pragma once

#include <functional>
#include <string>

#include "engine/core/Color4F.h"
#include "engine/core/RefPtr.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class Renderer;

// An offscreen picture: between begin() and end(), what is visited draws into its texture
// instead of the frame. It shows its texture like a sprite would when it is itself visited.
class RenderTexture : public Node {
public:
    // savedPath is the file written, or empty when saving failed.
    using SaveCallback = std::function<void(RenderTexture* texture, const std::string& savedPath)>;

    // Autoreleased; null (after a log line) for a size the texture cannot have.
    static RenderTexture* create(int width, int height);

    Texture2D* getTexture() const { return m_texture.get(); }

    // Drawing goes to the texture until end(); the first form keeps what is there.
    void begin();
    void beginWithClear(const Color4F& color);
    // Inside begin/end: fills the texture with the colour.
    void clear(const Color4F& color);
    // Visits node (its whole subtree, with the transform of its parents) into the texture.
    void visitNode(Node* node);
    void end();

    // Writes the texture to a full path as PNG, or as JPEG without alpha when the name ends
    // with ".jpg" or ".jpeg". It is written once everything drawn before has reached the
    // texture; the callback then runs on the main thread in a later frame, after the file
    // exists, and this node lives at least until then. False when saving cannot start.
    bool saveToFile(const std::string& fullPath, SaveCallback callback);

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    RenderTexture() = default;

private:
    Renderer& renderer() const;

    RefPtr<Texture2D> m_texture;
    bool m_drawing = false;
};

}  // namespace engine
