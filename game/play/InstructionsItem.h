#pragma once

#include <string>

namespace engine {
class Node;
}

// One item of an instructions box: a localised text or a node (a picture); never both.
struct InstructionsItem {
    std::string text;
    engine::Node* node = nullptr;
};
