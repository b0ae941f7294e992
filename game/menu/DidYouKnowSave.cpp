/*
 * Registers the list of recent tips as a field and empties it on Reset.
 */
#include "game/menu/DidYouKnowSave.h"

DidYouKnowSave::DidYouKnowSave() {
    _AddField("_last_loc_id_used", lastLocIdUsed);
}

void DidYouKnowSave::Reset() {
    lastLocIdUsed.clear();
}
