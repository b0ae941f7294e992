#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace benchsupport {

// The pictures a first run in English decodes before its first tutorial level, found as the
// game finds them in the build's asset tree: in hd/ first at hd, then in sd/.
std::vector<std::string> startupPictures(bool highDefinition);
// What they take decoded, 4 bytes a pixel (from the sizes in their headers).
std::size_t decodedBytes(const std::vector<std::string>& pictures);

}  // namespace benchsupport
