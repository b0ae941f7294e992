/*
 * Works out one pack's look in the constructor. A daily pack takes colour, size, picture and order
 * from its day number alone; a classic pack takes its order from Packs and its size and colour
 * from its game JSON, with defaults for entries that are absent or of the wrong type.
 */
#include "game/menu/PackArt.h"

#include <algorithm>
#include <cstdio>

#include "game/progress/Pack.h"
#include "game/progress/Packs.h"
#include "kzlib/core/kzRandom.h"

namespace {

constexpr int DAILY_ORDER_BASE = 10000;

// The double modulo keeps negative input in range too: -3 % 8 is -3, plus 8 is 5, which gives
// planet_menu_0005.png.
std::string PictureName(int index) {
    char name[32];
    std::snprintf(name, sizeof(name), PackArt::PICTURE_FORMAT, ((index % PackArt::NB_PICTURES) + PackArt::NB_PICTURES) % PackArt::NB_PICTURES);
    return name;
}

}  // namespace

const std::vector<engine::Color3B>& PackArt::POSSIBLE_COLORS() {
    static const std::vector<engine::Color3B> COLORS = {
        {194, 10, 0},   {255, 130, 22}, {0, 102, 220},  {159, 0, 127}, {19, 135, 135},
        {188, 123, 67}, {38, 153, 0},   {156, 120, 22}, {64, 146, 74}, {168, 15, 91},
    };
    return COLORS;
}

PackArt::PackArt(Pack& pack) {
    if (pack.IsDaily()) {
        const int day = pack.GetDailyDay();
        kzRandom random(static_cast<unsigned>(day));
        size = static_cast<float>(random.ExtractNumber() & 0xFFFF) / 65535.0f;
        const int count = static_cast<int>(POSSIBLE_COLORS().size());
        colour = POSSIBLE_COLORS()[static_cast<size_t>(((day % count) + count) % count)];
        // Later days get smaller orders: day 3 gives 9997, day 4 gives 9996.
        order = DAILY_ORDER_BASE - day;
        picture = PictureName(day);
        return;
    }
    order = Packs::Get() != nullptr ? Packs::Get()->GetOrderFromClassicPackId(pack.GetId()) : 0;
    const Json::Value& game = pack.GetGame();
    const float scale = game.isObject() && game["scale"].isNumeric() ? game["scale"].asFloat() : 1.0f;
    // Maps scales 0.5 to 2 onto 0 to 1; the default scale of 1 gives a third.
    size = (scale - 0.5f) / 1.5f;
    const Json::Value& rgb = game.isObject() ? game["color"] : Json::Value::nullSingleton();
    if (rgb.isArray() && rgb.size() == 3 && rgb[0].isIntegral() && rgb[1].isIntegral() && rgb[2].isIntegral()) {
        // Clamped before the narrowing, so that 300 becomes 255 instead of wrapping to 44.
        auto channel = [&rgb](Json::ArrayIndex i) { return static_cast<uint8_t>(std::clamp(rgb[i].asInt(), 0, 255)); };
        colour = engine::Color3B(channel(0), channel(1), channel(2));
    } else {
        colour = engine::Color3B(255, 255, 255);
    }
    picture = PictureName(order);
}
