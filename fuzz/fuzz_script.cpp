// Arbitrary text as a session script, played to its end as a scripted run would play it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/window/SessionPlayer.h"
#include "engine/window/SessionScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogSink([](std::string_view) {}), true);
    (void)quiet;
    auto script = engine::SessionScript::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    if (!script) {
        return 0;
    }
    engine::SessionPlayer player(std::move(*script), 1);
    // Long frames, so the longest waits end within a bounded number of them.
    for (int frame = 0; frame < 100000 && !player.isFinished(); ++frame) {
        player.advance(frame % 2 ? 1.0f / 60 : 60.0f);
    }
    return 0;
}
