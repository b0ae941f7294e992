/*
 * Turns the commands it knows into scripted answers and sends them to the native side from a
 * worker thread. onCommand finds the operation's reply, dispatch posts, holds or drops the calls
 * by mode, and post hands one batch to the worker as a single job. The mutex guards the replies
 * and held batches only, and is released before a batch is posted.
 */
#include "engine/host/AdNetworkHost.h"

#include <future>
#include <utility>

namespace engine {

AdNetworkHost::AdNetworkHost(JavaHost& java, std::string channel) : m_java(java), m_channel(std::move(channel)) {
    m_java.setResponder(m_channel, [this](const JavaHost::Command& command, JavaHost&) { onCommand(command); });
}

AdNetworkHost::~AdNetworkHost() { m_java.setResponder(m_channel, {}); }

void AdNetworkHost::setReply(Operation operation, Reply reply) {
    std::lock_guard lock(m_mutex);
    m_replies[operation] = std::move(reply);
}

AdNetworkHost::Reply AdNetworkHost::replyFor(Operation operation) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_replies.find(operation);
    return found != m_replies.end() ? found->second : Reply();
}

void AdNetworkHost::onCommand(const JavaHost::Command& command) {
    if (command.args.empty()) {
        return;
    }
    const std::string& name = command.args[0];
    const std::string type = command.args.size() > 1 ? command.args[1] : std::string();
    if (name == "global_init") {
        // Only the mode has an effect here; a message set for GlobalInit is not passed on.
        dispatch(replyFor(Operation::GlobalInit).mode, {{"global_inited", "", "", ""}});
    } else if (name == "init") {
        const Reply reply = replyFor(Operation::Init);
        dispatch(reply.mode, {{"inited", type, reply.message, ""}});
    } else if (name == "load") {
        const Reply reply = replyFor(Operation::Load);
        dispatch(reply.mode, {{"loaded", type, reply.message, LOADED_EXTRA}});
    } else if (name == "show") {
        onShow(type);
    }
}

void AdNetworkHost::onShow(const std::string& type) {
    const Reply show = replyFor(Operation::Show);
    std::vector<Call> calls{{"showed", type, show.message, ""}};
    // A failed show ends here: neither a reward nor a close follows, whatever Close is set to.
    if (show.message != "Success") {
        dispatch(show.mode, std::move(calls));
        return;
    }
    if (type == "rewarded") {
        calls.push_back({"reward", type, "", ""});
    }
    const Reply close = replyFor(Operation::Close);
    // An answered close joins the show's batch and so follows the show's mode: with Show on Hold,
    // "showed", "reward" and "closed" are held and released together. A close on Hold or Silent is
    // dispatched apart, by its own mode.
    if (close.mode == Mode::Answer) {
        calls.push_back({"closed", type, close.message, ""});
        dispatch(show.mode, std::move(calls));
        return;
    }
    dispatch(show.mode, std::move(calls));
    dispatch(close.mode, {{"closed", type, close.message, ""}});
}

void AdNetworkHost::dispatch(Mode mode, std::vector<Call> calls) {
    // Silent matches neither branch, so its calls are dropped.
    if (mode == Mode::Answer) {
        post(std::move(calls));
    } else if (mode == Mode::Hold) {
        std::lock_guard lock(m_mutex);
        m_held.push_back(std::move(calls));
    }
}

void AdNetworkHost::releaseHeld() {
    std::vector<std::vector<Call>> held;
    {
        std::lock_guard lock(m_mutex);
        held.swap(m_held);
    }
    for (std::vector<Call>& calls : held) {
        post(std::move(calls));
    }
}

size_t AdNetworkHost::heldCount() const {
    std::lock_guard lock(m_mutex);
    return m_held.size();
}

void AdNetworkHost::post(std::vector<Call> calls) {
    m_worker.post([this, calls = std::move(calls)] {
        for (const Call& call : calls) {
            m_java.callFromJava4(m_channel, call[0], call[1], call[2], call[3]);
        }
    });
}

// Waits on a marker job posted behind the earlier answers. Held batches have not been posted, so
// they are not waited for.
void AdNetworkHost::flush() {
    std::promise<void> done;
    std::future<void> sent = done.get_future();
    m_worker.post([&done] { done.set_value(); });
    sent.wait();
}

}  // namespace engine
