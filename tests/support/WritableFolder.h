#pragma once

#include <string>

#include "tests/support/TempFolder.h"

namespace testsupport {

// A temporary folder that is also the writable folder while it lives; at the end the previous
// writable folder comes back and the file fault hook is cleared.
class WritableFolder : public TempFolder {
public:
    WritableFolder();
    ~WritableFolder() override;

private:
    std::string m_previousWritable;
};

}  // namespace testsupport
