#include "kzlib/services/kzCloudSave.h"

// No cloud channel exists yet: nothing is stored and nothing can be loaded.
void kzCloudSave::SaveToCloud(std::vector<uint8_t>&, float, int) {}

bool kzCloudSave::LoadFromCloud(LoadCallback) { return false; }
