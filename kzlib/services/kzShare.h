#pragma once

#include <string>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

namespace engine {
class Node;
}

// Shares a text, and a picture of a node when one is given, through the platform's share sheet:
// the picture is rendered off screen into a JPEG in the cache folder, and the platform gets the
// text and the file's path only once the file is written.
class kzShare : public kzManager, public kzSingleton<kzShare> {
public:
    static constexpr const char* COMMAND = "share";
    static constexpr const char* PICTURE_NAME = "image.jpg";

    kzShare() : kzSingleton<kzShare>("already manager kzShare") {}

    void Share(const std::string& text, engine::Node* node);

    // Where the picture goes in the cache folder the platform reported; empty when it reported
    // none, since a bare file name would land wherever the process happens to run.
    static std::string PicturePath(const std::string& cacheDir);
};
