#pragma once

#include <json/value.h>

#include <string>

// The one way outside or stored JSON text becomes a value. jsoncpp throws on nesting deeper
// than its stack limit (and on a few other malformed inputs); here every failure is a false
// return with the reason, never an exception.
class kzJsonReader {
public:
    // Deeper nesting than any of our files or replies holds is refused before it can exhaust
    // the reader's stack.
    static constexpr int MAX_DEPTH = 64;

    struct Options {
        bool allowComments = true;
        // Reject a key given twice and anything after the value.
        bool strict = false;
    };

    // On false, root is null and error (when given) holds the reason.
    static bool Parse(const std::string& text, Json::Value& root, std::string* error = nullptr);
    static bool Parse(const std::string& text, Json::Value& root, const Options& options, std::string* error = nullptr);
};
