/*
 * Loads a curve set within the call: the state is LOADED as soon as Load returns.
 */
#include "kzlib/ui/kzContentSPL.h"

#include "kzlib/ui/kzSPLDataList.h"

kzContentSPL::kzContentSPL(const char* prefix, bool keep) : kzContent(prefix, keep, 0) {}

void kzContentSPL::Load() {
    _ResetElapsed();
    kzSPLDataList::Load(GetName());
    _SetState(LOADED);
}

void kzContentSPL::Unload() { _SetState(UNLOADED); }
