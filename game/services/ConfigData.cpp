/*
 * Ties the parameter map to its "params" save key.
 */
#include "game/services/ConfigData.h"

ConfigData::ConfigData() {
    _AddField("params", params);
}

void ConfigData::Clear() {
    params.clear();
}
