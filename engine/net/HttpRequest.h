#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// A GET request. Headers are whole lines such as "User-Agent: name".
struct HttpRequest {
    static constexpr long kDefaultConnectTimeoutMs = 10000;
    static constexpr long kDefaultTimeoutMs = 30000;

    std::string url;
    std::vector<std::string> headers;
    long connectTimeoutMs = kDefaultConnectTimeoutMs;
    // For the whole transfer, connection included.
    long timeoutMs = kDefaultTimeoutMs;
    // A longer body fails the request instead of filling memory.
    std::size_t maxBodyBytes = 4 * 1024 * 1024;

    // What the transfer is given: 0 or less is the default, because libcurl reads 0 as "wait
    // forever" and a request must always end.
    long effectiveConnectTimeoutMs() const { return connectTimeoutMs > 0 ? connectTimeoutMs : kDefaultConnectTimeoutMs; }
    long effectiveTimeoutMs() const { return timeoutMs > 0 ? timeoutMs : kDefaultTimeoutMs; }
};

}  // namespace engine
