#pragma once

// The kind of a UI event, sent with every UI message; the application maps it to a click sound.
enum kzUIType {
    ADVANCE = 0,
    BACK = 1,
    BUTTON = 2,
    OPEN_POPUP = 3,
    SILENT = 4,
};
