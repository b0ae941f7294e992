#pragma once

// Shown by the application while a game-mode switch loads its contents.
class kzLoadingAnimation {
public:
    virtual ~kzLoadingAnimation() = default;

    virtual void FadeIn() = 0;
    // progress runs from 0 to 1.
    virtual void Update(float progress) = 0;
    virtual void FadeOut() = 0;
};
