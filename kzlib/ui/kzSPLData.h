#pragma once

#include <array>
#include <string>
#include <vector>

#include "kzlib/loc/kzCSVParser.h"

// One keyframe curve set: up to eight channel files "<prefix><suffix>.spl" of "frame value"
// lines at 60 frames a second, one table per channel.
class kzSPLData : public kzCSVParser {
public:
    enum Channel { ANGLE, SIZE_X, SIZE_Y, SIZE, X, Y, OPACITY, VISIBILITY, CHANNEL_COUNT };

    static constexpr float FRAMES_PER_SECOND = 60;
    // The longest channel file name taken; a longer one is refused, not cut short, so it can
    // never name another file.
    static constexpr size_t MAX_FILE_NAME = 255;

    // One keyframe.
    struct STV {
        float time;  // seconds
        float value;
    };

    kzSPLData() = default;
    kzSPLData(kzSPLData&&) = default;
    kzSPLData& operator=(kzSPLData&&) = default;

    static const char* GetSuffix(Channel channel);

    // Loads the eight channels; every file is optional.
    void LoadSPL(const std::string& prefix);

    // The last keyframe's time of the longest channel, -1 while no channel has a keyframe.
    float GetDuration() const { return m_duration; }
    const std::vector<STV>& GetTable(Channel channel) const { return m_tables[channel]; }

    // The value at time, straight between the keyframes around it, held before the first and
    // after the last. The table must not be empty.
    static float _Get(const std::vector<STV>& table, float time);

protected:
    void ReadLine(int lineIndex, std::vector<std::string>& cells) override;

private:
    // The channel's duration, or -1 when its file is missing, unreadable or holds no keyframe.
    float _LoadSPL(const std::string& prefix, const std::string& suffix, std::vector<STV>& table);
    static bool _ParseNumber(const std::string& text, float& value);

    std::array<std::vector<STV>, CHANNEL_COUNT> m_tables;
    float m_duration = -1;
    // Only while a file is read.
    std::vector<STV>* m_filling = nullptr;
    std::string m_fileName;
};
