/*
 * Reads keyframe curves from text files and gives values between the keyframes. LoadSPL goes
 * through the channels; for a file that is found, _LoadSPL points m_filling at the channel's table
 * while Load runs, and ReadLine appends one keyframe per good line. The longest channel sets the
 * duration. Tables keep the order of the file, so frames must be written in rising order for _Get
 * and the duration to be right.
 */
#include "kzlib/ui/kzSPLData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/platform/FileUtils.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/core/kzMath.h"

const char* kzSPLData::GetSuffix(Channel channel) {
    // In the order of Channel, which is the index.
    static const char* const SUFFIXES[CHANNEL_COUNT] = {"_angle", "_sizex", "_sizey",   "_size",
                                                        "_x",     "_y",     "_opacity", "_visibility"};
    return SUFFIXES[channel];
}

void kzSPLData::LoadSPL(const std::string& prefix) {
    m_duration = -1;
    for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
        const float duration = _LoadSPL(prefix, GetSuffix(static_cast<Channel>(channel)), m_tables[channel]);
        // Curves ending at 1 s and 2 s give 2; a missing file answers -1 and changes nothing.
        m_duration = std::max(m_duration, duration);
    }
    if (!(m_duration > 0)) {
        kzLogError("no data in spl %s ?", prefix.c_str());
    }
}

float kzSPLData::_LoadSPL(const std::string& prefix, const std::string& suffix, std::vector<STV>& table) {
    const std::string fileName = prefix + suffix + ".spl";
    if (fileName.size() > MAX_FILE_NAME) {
        kzLogError("kzSPLData: curve file name longer than %zu characters: %s", MAX_FILE_NAME, fileName.c_str());
        return -1;
    }
    if (!engine::FileUtils::getInstance().isFileExist(fileName)) {
        return -1;
    }
    m_filling = &table;
    m_fileName = fileName;
    Load(fileName);
    m_filling = nullptr;
    if (table.empty()) {
        kzLogError("kzSPLData: no keyframe in curve file %s", fileName.c_str());
        return -1;
    }
    return table.back().time;
}

void kzSPLData::ReadLine(int lineIndex, std::vector<std::string>& cells) {
    if (cells.size() == 1 && cells[0].empty()) {
        return;
    }
    std::vector<std::string> parts;
    // A line that arrives as several cells leaves parts empty and is reported below.
    if (cells.size() == 1) {
        kzGenerics::SplitWithDelim(cells[0], ' ', parts);
    }
    float frame = 0;
    float value = 0;
    if (parts.size() != 2 || !_ParseNumber(parts[0], frame) || !_ParseNumber(parts[1], value)) {
        kzLogError("kzSPLData: line %d of curve file %s is not \"frame value\", skipped", lineIndex + 1,
                   m_fileName.c_str());
        return;
    }
    // The line "30 1.5" becomes value 1.5 at 0.5 s.
    m_filling->push_back({frame / FRAMES_PER_SECOND, value});
}

// A number as atof reads it from the start of the text; a text with no number at its start,
// or one that is not finite, is refused rather than read as 0.
bool kzSPLData::_ParseNumber(const std::string& text, float& value) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    const float number = static_cast<float>(std::strtod(text.c_str(), &end));
    // Tested after narrowing, so a number too large for a float is refused too.
    if (end == text.c_str() || !std::isfinite(number)) {
        return false;
    }
    value = number;
    return true;
}

float kzSPLData::_Get(const std::vector<STV>& table, float time) {
    if (time < table.front().time) {
        return table.front().value;
    }
    for (size_t i = 1; i < table.size(); ++i) {
        // Strictly later, so the two times differ and the interval has a length: between 0 at 0 s
        // and 10 at 1 s, time 0.25 gives 2.5.
        if (table[i].time > time) {
            return kzMath::ChangeInterval(time, table[i - 1].time, table[i].time, table[i - 1].value, table[i].value,
                                          true);
        }
    }
    return table.back().value;
}
