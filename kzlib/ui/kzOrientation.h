#pragma once

// Which orientation a layout is for.
enum kzOrientation {
    ORIENTATION_BOTH = 0,
    ORIENTATION_LANDSCAPE = 1,
    ORIENTATION_PORTRAIT = 2,
};
