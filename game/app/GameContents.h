#pragma once

#include <memory>
#include <string>
#include <vector>

class ORV;
class kzContent;
class kzContents;

// The game's one content list, loaded before the first screen: pictures, sounds, texts,
// packs, the save, sprite sheets and animations, and the start-up steps. Every content is
// kept, so later mode switches load nothing.
class GameContents {
public:
    struct AnimationDef {
        const char* name;
        float speed;
        bool pingPong;
        bool notInstant;
    };
    static const std::vector<AnimationDef>& Animations();

    void Prepare(ORV* app, kzContents& contents);
    void _LoadSpriteFrame(const std::string& base, kzContents& contents);
    // The title picture in the current language: "title_<code>.png", English when missing.
    std::string GetLocalizedTitleImage();
    void _ComputeLocalizedTitleImage();

    // Runs at the end of the first load: a player who never completed a level starts with
    // the tutorial.
    static void ChooseStartingGameMode();

private:
    template <class T, class... Args>
    T* _Add(kzContents& contents, Args&&... args);

    std::string m_titleImage;
    std::vector<std::unique_ptr<kzContent>> m_owned;
};
