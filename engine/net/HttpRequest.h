#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// A GET request. Headers are whole lines such as "User-Agent: name".
struct HttpRequest {
    std::string url;
    std::vector<std::string> headers;
    long connectTimeoutMs = 10000;
    // For the whole transfer, connection included.
    long timeoutMs = 30000;
    // A longer body fails the request instead of filling memory.
    std::size_t maxBodyBytes = 4 * 1024 * 1024;
};

}  // namespace engine
