#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

// A classic pack's picture hidden under 5 x 10 cover sections; each completed level of the pack
// takes one away, in an order shuffled but fixed for the picture's name.
class PlanetPictureNode : public engine::Node {
public:
    static constexpr int COLUMNS = 5;
    static constexpr int ROWS = 10;
    static constexpr int SECTIONS = COLUMNS * ROWS;
    static constexpr int SECTIONS_TAG = 10;
    static constexpr float BLINK_DURATION = 6.0f;

    // Autoreleased; null when there is no picture frame name + ".png".
    static PlanetPictureNode* create(const std::string& name, int completed, bool blinkNewest);

    // completed counts sections; see SectionsForLevels for packs of another length than 50.
    void SetVisibleSections(int completed, bool blinkNewest);

    // The sections uncovered by completed levels of a pack of that many levels: the whole
    // picture only once every level is done, whatever the pack's length.
    static int SectionsForLevels(int completed, int levels);
    // The shuffled sections: entry j is the section the cover tagged j hides.
    static std::vector<int> Order(int seed);
    // 1 plus the sum of the name's bytes taken as signed.
    static int Seed(const std::string& name);

    engine::Node* GetSections() const { return m_sections; }

protected:
    PlanetPictureNode() = default;
    using engine::Node::init;
    bool init(const std::string& name, int completed, bool blinkNewest);

private:
    static constexpr int BLINK_TAG = 52;
    static constexpr int BLINK_END_TAG = 53;

    int _seed = 0;
    engine::Node* m_sections = nullptr;
};
