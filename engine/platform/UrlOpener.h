#pragma once

#include <string>

namespace engine {

// Logs the address and hands it to xdg-open when that is on the PATH, without a shell.
// Returns whether a program was started. Addresses that are empty or begin with "-" (which
// xdg-open would take for an option) are refused.
bool openUrl(const std::string& url);

}  // namespace engine
