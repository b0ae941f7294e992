#pragma once

enum kzSwipeState {
    // A gesture has just taken the swipe.
    just_active = 0,
    // Dragging.
    active = 1,
    // Moving by inertia after the release.
    launched = 2,
    off = 3,
    // Ignored by everything until the next Init.
    disabled = 4,
};

// The free axes of a swipe.
enum kzSwipeDir {
    horizontal = 0,
    vertical = 1,
    both = 2,
};
