/*
 * Turns a direction into displacements, an opposite, a sprite angle and the shared walking order.
 * The functions do not depend on one another, and each switch has a fallback for values outside
 * the enum.
 */
#include "game/model/Direction.h"

// Relies on left and right being 0 and 1, the lowest enum values.
bool IsHorizontal(Direction d) { return d < 2; }

int GetXDisplacement(Direction d) {
    switch (d) {
        case DIR_LEFT: return -1;
        case DIR_RIGHT: return 1;
        default: return 0;
    }
}

int GetYDisplacement(Direction d) {
    switch (d) {
        case DIR_UP: return -1;
        case DIR_DOWN: return 1;
        default: return 0;
    }
}

Coords GetCoords(Direction d) {
    switch (d) {
        case DIR_RIGHT: return {1, 0};
        case DIR_DOWN: return {0, 1};
        case DIR_UP: return {0, -1};
        default: return {-1, 0};
    }
}

Direction GetOpposite(Direction d) {
    switch (d) {
        case DIR_LEFT: return DIR_RIGHT;
        case DIR_RIGHT: return DIR_LEFT;
        case DIR_DOWN: return DIR_UP;
        case DIR_UP: return DIR_DOWN;
        default: return DIR_LEFT;
    }
}

float GetSpriteAngle(Direction d) {
    switch (d) {
        case DIR_LEFT: return -90.0f;
        case DIR_RIGHT: return 90.0f;
        case DIR_DOWN: return 180.0f;
        default: return 0.0f;
    }
}

const std::vector<Direction>& AllDirections() {
    // Built on the first call and then shared. Up comes before down here, unlike in the enum.
    static const std::vector<Direction> order{DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN};
    return order;
}
