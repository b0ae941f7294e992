#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// What a request came to. A transport failure (refused, timed out, body too long, bad
// address) has a non-empty error and status 0; otherwise status is the server's, whatever
// its value.
struct HttpResponse {
    long status = 0;
    std::vector<std::uint8_t> body;
    std::string error;
};

}  // namespace engine
