/*
 * Downloads the parameters over HTTP until one reply can be read, then stops for good. Update
 * starts each attempt, _Download sends it, and _OnReply either hands the values to the callback or
 * leaves the timer running for another try. _busy and _finished keep Update from starting a second
 * request.
 */
#include "game/services/ConfigDownloader.h"

#include <json/json.h>

#include <cstdint>
#include <memory>

#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/save/kzJsonReader.h"
#include "kzlib/services/kzNet.h"

ConfigDownloader* ConfigDownloader::s_instance = nullptr;

// The shared flag lets a reply find out whether this object still exists; the destructor sets it
// to false.
ConfigDownloader::ConfigDownloader() : _alive(std::make_shared<bool>(true)) {
    if (s_instance) {
        kzLogError("already an instance?");
    }
    s_instance = this;
}

ConfigDownloader::~ConfigDownloader() {
    *_alive = false;
    if (!s_instance) {
        kzLogError("already released?");
    }
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void ConfigDownloader::Setup(std::map<std::string, int> query, std::function<void(ConfigData&)> callback) {
    _query = std::move(query);
    _on_received = std::move(callback);
}

void ConfigDownloader::Update(float dt) {
    if (_busy || _finished) {
        return;
    }
    // A negative timer downloads at once. A failed reply sets it to 0, and the next try comes when
    // the added frame times exceed RETRY_TIME.
    if (_retry_timer < 0 || _retry_timer > RETRY_TIME) {
        _Download();
    } else {
        _retry_timer += dt;
    }
}

std::string ConfigDownloader::_GetURL() const {
    const std::string game = kzGame::Get() ? kzGame::Get()->GetGameShortName() : "";
    std::string url = _base_url + "/tundrel/" + game + "/config";
    char separator = '?';
    for (const auto& [key, value] : _query) {
        // The first pair follows '?', later ones '&', in key order: {a: 1, b: 2} gives "?a=1&b=2".
        url += separator + key + "=" + kzGenerics::to_string(value);
        separator = '&';
    }
    return url;
}

void ConfigDownloader::_Download() {
    kzNet* net = kzNet::Get();
    if (!net || _base_url.empty()) {
        kzLog("Config", "no %s: the defaults and the saved values stay", net ? "server address" : "HTTP manager");
        // Counts as finished, so a missing manager or address is logged once and not retried.
        _finished = true;
        return;
    }
    // Set before the call: if the reply came during HTTP itself, setting it afterwards would leave
    // the downloader busy forever.
    _busy = true;
    // The request holds a weak reference, so a late reply is ignored instead of reaching a
    // destroyed object.
    std::weak_ptr<bool> alive = _alive;
    net->HTTP(_GetURL(), [this, alive](int status, std::vector<signed char>& body) {
        const std::shared_ptr<bool> still = alive.lock();
        if (still && *still) {
            _OnReply(status, body);
        }
    });
}

void ConfigDownloader::_OnReply(int status, std::vector<signed char>& body) {
    _busy = false;
    _retry_timer = 0;
    if (status != 200) {
        kzLog("Config", "download failed with status %d", status);
        return;
    }
    ConfigData received;
    // An unreadable reply is treated like a bad status: _finished stays false and the timer starts
    // over.
    if (!_ReadReply(body, received)) {
        kzLog("Config", "download failed: the reply is no packed JSON object");
        return;
    }
    _received.Clear();
    _received.params = received.params;
    _finished = true;
    if (_on_received) {
        // The callback gets the member itself and may change it, as Config does when it erases
        // values.
        _on_received(_received);
    }
}

bool ConfigDownloader::_ReadReply(std::vector<signed char>& body, ConfigData& received) {
    std::vector<uint8_t> bytes(body.begin(), body.end());
    if (!kzGenerics::DecodeKZ(bytes, KZ_FILE_KZZ, MAX_REPLY_SIZE)) {
        return false;
    }
    Json::Value root;
    if (!kzJsonReader::Parse(std::string(bytes.begin(), bytes.end()), root) || !root.isObject()) {
        return false;
    }
    for (const std::string& name : root.getMemberNames()) {
        // Members that do not fit an int are skipped without failing the reply, such as a string
        // or 3000000000.
        if (root[name].isInt()) {
            received.params[name] = root[name].asInt();
        }
    }
    return true;
}
