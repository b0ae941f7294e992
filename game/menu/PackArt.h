#pragma once

#include <string>
#include <vector>

#include "engine/core/Color3B.h"

class Pack;

// How a pack looks in the menus: its planet picture, tint, relative size and list order, from
// the pack file for classic packs and drawn from the day number for daily ones.
struct PackArt {
    static const std::vector<engine::Color3B>& POSSIBLE_COLORS();
    static constexpr int NB_PICTURES = 8;
    static constexpr const char* PICTURE_FORMAT = "planet_menu_%04d.png";

    explicit PackArt(Pack& pack);

    engine::Color3B colour;
    float size = 0;
    std::string picture;
    int order = 0;
};
