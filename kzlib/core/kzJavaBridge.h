#pragma once

#include <string>
#include <vector>

// The string command bridge to the app's Java side. A command is a name and a list of texts.
// Incoming commands arrive on a Java thread: three only store a fact the Java side reports,
// every other one is handed to the main thread and dispatched there by name.
class kzJavaBridge {
public:
    static void Send(const std::string& name, const std::string& text);
    static void Send(const std::string& name, const std::vector<std::string>& args);
    // A number formatted by the platform's locale with that many fraction digits.
    static std::string FormatNumber(float value, int digits);

    // Runs on the calling (Java) thread.
    static void Receive(const std::string& name, const std::vector<std::string>& args);
    // Runs on the main thread.
    static void Dispatch(const std::string& name, const std::vector<std::string>& args);

#ifndef __ANDROID__
    // Makes the desktop host's incoming commands reach Receive; on the phone the Java class's
    // native methods do.
    static void ConnectHost();
#endif

private:
    static void _AdEvent(const std::string& name, std::vector<std::string> args);
};
