#include "kzlib/services/kzConfig.h"

#include "kzlib/core/kzGenerics.h"

void kzConfig::ConfigReceivedEvent(const std::string& text) {
    _values = kzGenerics::StringToMap(text, '\n', ':');
    if (_received_callback) {
        _received_callback(_values);
    }
}
