#pragma once

#include <string>

// One of the studio's other games, by its three-letter id.
struct kzMoreGame {
    std::string id;
};
