/*
 * Counts each tutorial level once and adds the groups' counts.
 */
#include "tools/levelgen/PackSettings.h"

int PackSettings::CountLevels() const {
    int count = static_cast<int>(tutorial.size());
    for (const Group& group : groups) {
        count += group.count;
    }
    return count;
}
