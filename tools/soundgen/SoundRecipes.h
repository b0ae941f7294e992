#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/soundgen/Sound.h"

namespace soundgen {

// The game's six sounds, synthesised: five short effects and a calm music loop whose end runs
// seamlessly into its beginning.
class SoundRecipes {
public:
    static std::vector<std::string> names();
    static std::optional<Sound> make(const std::string& name);
};

}  // namespace soundgen
