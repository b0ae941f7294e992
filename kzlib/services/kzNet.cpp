/*
 * Starts GET requests through a transport and holds their replies until Update hands them out.
 * HTTP puts an entry in _pending and gives the transport a lambda that shares it; the reply only
 * fills the entry and marks it done. Update later takes the finished entries off the list and runs
 * their callbacks.
 */
#include "kzlib/services/kzNet.h"

#include <cstdio>

#include "kzlib/core/kzGame.h"
#include "kzlib/services/kzNetEngineTransport.h"

namespace {

constexpr size_t USER_AGENT_MAX = 255;

}  // namespace

kzNet::kzNet() : kzNet(nullptr) {}

kzNet::kzNet(std::unique_ptr<kzNetTransport> transport)
    : kzSingleton<kzNet>("already existing singleton kzNet"), _transport(std::move(transport)) {
    if (!_transport) {
        _transport = std::make_unique<kzNetEngineTransport>();
    }
}

kzNet::~kzNet() = default;

void kzNet::HTTP(const std::string& url, std::function<void(int, std::vector<signed char>&)> callback) {
    std::vector<std::string> headers;
    if (kzGame* game = kzGame::Get()) {
        char agent[USER_AGENT_MAX + 1];
        // snprintf cuts the line at 255 characters plus the terminator, so long names shorten the
        // header instead of overrunning the buffer.
        std::snprintf(agent, sizeof agent, "User-Agent: %s %s", game->GetGameShortName(), game->GetPlatformShortName());
        headers.emplace_back(agent);
    }
    auto entry = std::make_shared<_kzNetCbk>();
    entry->_callback = std::move(callback);
    _pending.push_back(entry);
    _transport->Get(url, headers, [entry](int status, const std::vector<uint8_t>& body) {
        entry->_status = status;
        entry->_body.assign(body.begin(), body.end());
        entry->_done = true;
    });
}

void kzNet::Update(float) {
    // Only the entries of this frame: a request a callback starts is delivered in a later one,
    // even by a transport that answers at once.
    const std::list<std::shared_ptr<_kzNetCbk>> current = _pending;
    for (const std::shared_ptr<_kzNetCbk>& entry : current) {
        if (!entry->_done) {
            continue;
        }
        // Taken off before the callback runs, so GetNbPending no longer counts it there; the
        // copied list keeps the entry alive meanwhile.
        _pending.remove(entry);
        entry->_done = false;
        if (entry->_callback) {
            entry->_callback(entry->_status, entry->_body);
        }
    }
}
