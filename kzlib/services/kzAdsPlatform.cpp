#include "kzlib/services/kzAdsPlatform.h"

#include "kzlib/core/kzLog.h"

void kzAdsPlatform::Event(std::vector<std::string>& args) {
    if (args.size() < 2) {
        kzLogError("Unhandled ad event: %s (%d)", args.empty() ? "" : args[0].c_str(), static_cast<int>(args.size()));
    }
}
