#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/host/JavaHost.h"
#include "engine/scheduler/WorkerThread.h"

namespace engine {

// The desktop stand-in for the ad network behind the app's Java side, on one channel of the
// JavaHost. It answers "global_init", "init", "load" and "show" as the phone does, from a thread
// of its own so the answers go through the native side's main-thread queue. It shows nothing:
// a shown ad appears, gives its reward when it is a rewarded one, and closes at once. Tests can
// make an operation answer an error, hold its answers until they are released, or never answer.
class AdNetworkHost {
public:
    // The close is the "closed" that follows a successful show.
    enum class Operation { GlobalInit, Init, Load, Show, Close };
    enum class Mode { Answer, Hold, Silent };
    struct Reply {
        Mode mode = Mode::Answer;
        // "Success", or the network's error text.
        std::string message = "Success";
    };

    static constexpr const char* DEFAULT_CHANNEL = "kzAdsGoogleAds";
    // The extra text of every "loaded".
    static constexpr const char* LOADED_EXTRA = "desktop";

    // Answers the channel's commands from now on.
    explicit AdNetworkHost(JavaHost& java, std::string channel = DEFAULT_CHANNEL);
    // Stops answering; answers not yet sent are dropped.
    ~AdNetworkHost();
    AdNetworkHost(const AdNetworkHost&) = delete;
    AdNetworkHost& operator=(const AdNetworkHost&) = delete;

    // For the operation's later commands; every operation answers "Success" until told otherwise.
    void setReply(Operation operation, Reply reply);
    // Sends the held answers, in the order they were held.
    void releaseHeld();
    size_t heldCount() const;
    // Returns once every answer handed to the answering thread so far has been sent.
    void flush();

private:
    // One call to the native side: event, type name, message, extra.
    using Call = std::vector<std::string>;

    void onCommand(const JavaHost::Command& command);
    void onShow(const std::string& type);
    Reply replyFor(Operation operation) const;
    void dispatch(Mode mode, std::vector<Call> calls);
    void post(std::vector<Call> calls);

    JavaHost& m_java;
    const std::string m_channel;
    mutable std::mutex m_mutex;
    std::map<Operation, Reply> m_replies;
    std::vector<std::vector<Call>> m_held;
    // Last: destroyed first, while what its jobs use still exists.
    WorkerThread m_worker;
};

}  // namespace engine
