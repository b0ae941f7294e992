#pragma once

// A sound of the game's table: five effects and the music track.
enum SoundType : int {
    SOUND_NONE = -1,
    SOUND_BTN_ADVANCE = 0,
    SOUND_BTN_BACK = 1,
    SOUND_PLACE_ITEM = 2,
    SOUND_EOL = 3,
    SOUND_OPEN_POPUP = 4,
    SOUND_MUSIC = 5,
};
