#pragma once

// A place along one axis of a stack or a band: the start (top), the centre or the end (bottom).
enum kzUIPosition {
    UIPOS_START = 0,
    UIPOS_CENTER = 1,
    UIPOS_END = 2,
};
