#pragma once

#include "kzlib/ui/kzUILayoutableNode.h"

// The game's title on the home screen: a first part always shown and five letters that light
// up one after the other. A tap switches the letter under the finger off or on like a lamp;
// all five off unlocks an achievement.
class LumarchNode : public kzUILayoutableNode {
public:
    static constexpr int LETTERS = 5;
    static constexpr float FIRST_LETTER_DELAY = 1.0f;
    static constexpr float LETTER_STEP = 0.5f;
    static constexpr float LETTER_FADE = 0.4f;
    static constexpr const char* ACHIEVEMENT = "ach_switchoff";

    // Autoreleased; null when the node cannot be made.
    static LumarchNode* create();
    bool init() override;

    // The tap on the touch area: toggles the letter under the one finger down.
    void _CheckInput();
    void _CheckAch();
    bool IsLetterOn(int i) const;

protected:
    LumarchNode() = default;
};
