#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Color4B.h"
#include "engine/widgets/Label.h"

// The UI's text: a bitmap-font label, by default in the language's main font, whose text may
// colour parts of itself with "<color=#RRGGBB>" or "<color=#RRGGBBAA>" ... "</color>". The tags
// are removed from the shown text; each letter from a tag on takes its colour. Tags do not nest:
// an opening tag pairs with the first closing tag left in the text.
class kzLabel : public engine::Label {
public:
    // Letter index (UTF-16 units of the shown text) to the colour that starts there. An alpha of
    // 0 stands for the label's own opacity.
    using LetterColors = std::map<std::uint32_t, engine::Color4B>;

    static constexpr const char* OPEN_TAG = "<color=#";
    static constexpr const char* CLOSE_TAG = "</color>";

    // Autoreleased; null when the font cannot be used.
    static kzLabel* create(const std::string& text, engine::TextHAlignment h = engine::TextHAlignment::Center,
                           int maxLineWidth = 0, const engine::Vec2& imageOffset = engine::Vec2());
    static kzLabel* createWithBMFont(const std::string& font, const std::string& text,
                                     engine::TextHAlignment h = engine::TextHAlignment::Center, int maxLineWidth = 0,
                                     const engine::Vec2& imageOffset = engine::Vec2());

    void setString(const std::string& text) override;
    // Closing tags take the new colour; tagged letters keep theirs.
    void setColor(const engine::Color3B& color) override;

    // Fills letterColors and returns text without its tags (UTF-8). An opening tag without a
    // closing one colours the rest of the text; an opening tag cut short by the end of the text
    // stays as it is, shown.
    static std::string ConvertColors(const std::string& text, LetterColors& letterColors,
                                     const engine::Color3B& labelColor);
    // Scale := width / content width, at most maxScale, else at least minScale (-1: no bound).
    void ScaleToFit(float width, float minScale, float maxScale);

    std::string taggedText;
    LetterColors letterColors;

protected:
    kzLabel(engine::TextHAlignment h, engine::TextVAlignment v);
    void updateColor() override;

    // The label's own main font file, from the localisation.
    static std::string _MainFont();
};
