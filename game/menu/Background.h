#pragma once

#include "engine/core/RefPtr.h"
#include "engine/resources/Texture2D.h"
#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// The picture of space behind every screen, cut from the square texture "bg.png" so that it
// covers the frame exactly. It lives in the application's scene below every game mode.
class Background : public kzManager, public kzSingleton<Background> {
public:
    enum BackgroundType { BG_SIMPLE = 1 };

    static constexpr const char* TEXTURE = "bg.png";
    static constexpr const char* NODE_NAME = "bg";
    static constexpr int Z_ORDER = -10;
    static constexpr float FADE_IN_TIME = 0.5f;

    Background() = default;

    void Install() override;
    void Update(float dt) override;
    // The picture is rebuilt at the next update.
    void GenerateBackground(int kind, int value);

    int GetGeneratedValue() const { return m_generatedValue; }

private:
    void _GenerateBackground(int kind, int value);

    int m_generatedKind = BG_SIMPLE;
    int m_requestedKind = BG_SIMPLE;
    int m_generatedValue = 0;
    int m_requestedValue = 0;
    engine::RefPtr<engine::Texture2D> m_texture;
    bool m_dirty = false;
};
