#pragma once

#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "game/progress/ConfigData.h"

// Fetches the remote parameters: one GET at the first update, then again more than RETRY_TIME
// seconds after each failed reply, without end, until a good reply ends it for this run.
class ConfigDownloader {
public:
    static constexpr float RETRY_TIME = 10.0f;
    // A reply is a few parameters: its inflated body is never allowed more than this.
    static constexpr size_t MAX_REPLY_SIZE = 64 * 1024;

    ConfigDownloader();
    ~ConfigDownloader();
    ConfigDownloader(const ConfigDownloader&) = delete;
    ConfigDownloader& operator=(const ConfigDownloader&) = delete;

    static ConfigDownloader* Get() { return s_instance; }

    // The configuration server's scheme and host, from the settings.
    void SetBaseURL(const std::string& url) { _base_url = url; }
    void Setup(std::map<std::string, int> query, std::function<void(ConfigData&)> callback);
    void Update(float dt);

    // The request's address with its query, keys in byte order.
    std::string _GetURL() const;
    void _OnReply(int status, std::vector<signed char>& body);
    bool IsFinished() const { return _finished; }
    bool IsBusy() const { return _busy; }

private:
    void _Download();
    // The reply's integer members, or false when the body is no packed JSON object.
    static bool _ReadReply(std::vector<signed char>& body, ConfigData& received);

    static ConfigDownloader* s_instance;

    std::string _base_url;
    std::map<std::string, int> _query;
    ConfigData _received;
    std::function<void(ConfigData&)> _on_received;
    float _retry_timer = -1;
    bool _finished = false;
    bool _busy = false;
    // Tells a reply that comes after this downloader is gone to write nowhere.
    std::shared_ptr<bool> _alive;
};
