#pragma once

#include <cstdint>
#include <vector>

#include "game/model/Coords.h"

// Row 0 is the top row, so down increases y.
enum Direction : std::int32_t {
    DIR_LEFT = 0,
    DIR_RIGHT = 1,
    DIR_DOWN = 2,
    DIR_UP = 3,
};

bool IsHorizontal(Direction d);
int GetXDisplacement(Direction d);
int GetYDisplacement(Direction d);
// (-1, 0) for left and for any value outside the four directions.
Coords GetCoords(Direction d);
// Left for a value outside the four directions.
Direction GetOpposite(Direction d);
// The rotation, in degrees, of a sprite that faces d; up is 0.
float GetSpriteAngle(Direction d);
// Left, right, up, down: every walk in all directions uses this order, and it decides which
// deduction and which error the player is shown first.
const std::vector<Direction>& AllDirections();
