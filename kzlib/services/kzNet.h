#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"
#include "kzlib/services/kzNetTransport.h"

// One request's reply, kept until kzNet's update hands it to the caller.
struct _kzNetCbk {
    bool _done = false;
    int _status = 0;
    std::vector<signed char> _body;
    std::function<void(int, std::vector<signed char>&)> _callback;
};

// HTTP GET requests. Replies are handed to the callers only from Update, in request order among
// those finished by then, never from inside HTTP or the client's own callback.
class kzNet : public kzManager, public kzSingleton<kzNet> {
public:
    kzNet();
    // A transport for tests; null means the engine's HTTP client.
    explicit kzNet(std::unique_ptr<kzNetTransport> transport);
    ~kzNet() override;

    void HTTP(const std::string& url, std::function<void(int, std::vector<signed char>&)> callback);
    void Update(float dt) override;

    size_t GetNbPending() const { return _pending.size(); }

private:
    // Shared with the transport's reply, so a reply that comes after kzNet is gone writes into
    // an entry nobody reads instead of freed memory.
    std::list<std::shared_ptr<_kzNetCbk>> _pending;
    std::unique_ptr<kzNetTransport> _transport;
};
