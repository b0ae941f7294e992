#pragma once

#include <string>
#include <vector>

namespace engine {
class Label;
}  // namespace engine
class GlyphInk;

// How a label's text falls into lines, as a reader sees it: no line starts with closing
// punctuation (in any script, Chinese and Japanese included); an inline icon that closes a
// phrase ("one asteroid <icon>.") stays on the line of the word before it; and the letters do
// not drift apart: where the text has no blank the inks of two letters leave less than most of
// a blank between them, where it has blanks no more than those and most of one more (letters
// that take a whole square, as in Chinese, Japanese and Korean, bring their own room).
class LabelTextCheck {
public:
    // The share of a blank's width that two letters may leave between their inks beyond the
    // blanks of the text between them.
    static constexpr float DRIFT_IN_BLANKS = 0.75f;

    explicit LabelTextCheck(GlyphInk& ink) : m_ink(ink) {}

    // What is wrong with the label's lines, one short sentence each.
    std::vector<std::string> Check(const engine::Label& label);

    // The icon characters the game's texts carry in place of their icon tags.
    static bool IsIcon(char32_t c);
    static bool IsClosingPunctuation(char32_t c);

private:
    GlyphInk& m_ink;
};
