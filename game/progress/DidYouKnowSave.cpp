/*
 * Keeps a short first-in, first-out list of tip indices; an index is refused while it is still
 * listed.
 */
#include "game/progress/DidYouKnowSave.h"

#include <algorithm>

DidYouKnowSave::DidYouKnowSave() {
    _AddField("_last_loc_id_used", lastLocIdUsed);
}

void DidYouKnowSave::Reset() {
    lastLocIdUsed.clear();
}

bool DidYouKnowSave::IsAllowed(unsigned index) const {
    return std::find(lastLocIdUsed.begin(), lastLocIdUsed.end(), index) == lastLocIdUsed.end();
}

void DidYouKnowSave::Add(unsigned index) {
    lastLocIdUsed.push_back(index);
    while (lastLocIdUsed.size() > MAX_RECENT) {
        lastLocIdUsed.pop_front();
    }
}

void DidYouKnowSave::KeepLastValid(unsigned tipCount) {
    // Invalid indices go before the trim so they take no places: with 4 tips, 1 2 3 0 9 9 keeps
    // all of 1 2 3 0.
    std::erase_if(lastLocIdUsed, [tipCount](unsigned index) { return index >= tipCount; });
    while (lastLocIdUsed.size() > MAX_RECENT) {
        lastLocIdUsed.pop_front();
    }
}
