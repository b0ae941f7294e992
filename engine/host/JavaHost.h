#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// The desktop stand-in for the app's Java side. It receives every command the native side
// sends, records it, and answers where a responder is set for the command's name; incoming
// commands reach the native side through its entry, from whatever thread calls them.
class JavaHost {
public:
    struct Command {
        std::string name;
        std::vector<std::string> args;
        // Sent with the one-text form (its text is args[0]).
        bool textForm = false;
    };

    using NativeEntry = std::function<void(const std::string& name, const std::vector<std::string>& args)>;
    using Responder = std::function<void(const Command& command, JavaHost& host)>;

    static JavaHost& instance();

    // Where the Java class's native methods land; without one, incoming commands are dropped.
    void setNativeEntry(NativeEntry entry);

    // From the native side.
    void callFromCpp(const std::string& name, const std::string& text);
    void callFromCpp(const std::string& name, const std::vector<std::string>& args);
    // The platform's number formatting: the value with that many fraction digits (C locale).
    std::string formatFromCpp(float value, int digits) const;

    // To the native side, as the Java side's one- and four-argument calls.
    void callFromJava(const std::string& name, const std::string& arg);
    void callFromJava4(const std::string& name, const std::string& a1, const std::string& a2, const std::string& a3,
                       const std::string& a4);

    // Answers every later command of that name; an empty responder removes it.
    void setResponder(const std::string& name, Responder responder);

    std::vector<Command> received() const;
    std::vector<Command> received(const std::string& name) const;
    void clearReceived();
    // Forgets the recorded commands and the responders; keeps the native entry.
    void reset();

private:
    void record(Command command);
    void toNative(const std::string& name, const std::vector<std::string>& args);

    mutable std::mutex m_mutex;
    std::vector<Command> m_received;
    std::map<std::string, Responder> m_responders;
    NativeEntry m_nativeEntry;
};

}  // namespace engine
