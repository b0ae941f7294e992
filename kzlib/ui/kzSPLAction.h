#pragma once

#include <string>

#include "engine/actions/ActionInterval.h"

class kzSPLData;

// Plays a registered curve set on its node over the set's duration, forwards or backwards:
// rotation (the angle negated), scales (times scale), position (the x and y channels times
// width and height) and visibility (shown from 0.5 up). The opacity channel is not played.
class kzSPLAction : public engine::ActionInterval {
public:
    // Autoreleased. A set that is not registered gives an action that changes nothing and
    // ends at once.
    static kzSPLAction* actionWithFile(const std::string& name, bool reverse, float width, float height, float scale);
    bool init(const std::string& name, bool reverse, float width, float height, float scale);

    void update(float progress) override;

protected:
    kzSPLAction() = default;
    ~kzSPLAction() override = default;

private:
    void _ApplyScale(float time);
    void _ApplyPosition(float time);

    const kzSPLData* m_set = nullptr;
    bool m_reverse = false;
    float m_width = 1;
    float m_height = 1;
    float m_scale = 1;
};
