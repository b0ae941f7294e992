#pragma once

#include <string>

// The framework's log line: "category: text" goes to the engine's log, and once the
// debug manager has installed its store, (category, text) goes there as well.
void kzLog(const std::string& category, const char* format, ...) __attribute__((format(printf, 2, 3)));

// kzLog with the category "Error".
void kzLogError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The debug log store's entry point; null until the debug manager exists.
using kzLogStore = void (*)(const std::string& category, const std::string& text);
void kzSetLogStore(kzLogStore store);
