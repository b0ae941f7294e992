/*
 * Reads queued pack files and answers look-ups by id, position and day. Load sorts each accepted
 * line into classic packs or daily sources, then measures the rotation from the sources' ids.
 * GetPack makes a dated "D-" pack from its source the first time it is asked for, and the day
 * lists are filled through it on demand. The lists hold plain pointers while m_owned holds the
 * packs and only grows, so a pointer handed out stays good while the registry lives.
 */
#include "game/progress/Packs.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "game/progress/DailyCalendar.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzLog.h"

Packs::Packs() : kzContent("packs", true, 0) {}

Packs::~Packs() {
    if (!Get()) {
        kzLogError("not Get pointer");
    }
}

void Packs::PreLoad(const std::string& name) {
    m_queue.push_back(name);
}

void Packs::Load() {
    kzContent::Load();
    while (!m_queue.empty()) {
        const std::string name = m_queue.front();
        m_queue.pop_front();
        _LoadFile(name);
    }
    // The highest day and index rather than the last line's: an unsorted file still gives
    // the whole rotation.
    int lastDay = -1;
    int lastIndex = -1;
    for (Pack* source : m_dailySources) {
        int day = 0;
        int index = 0;
        _ExtractIdAndPackPerDayFromDailyId(source->GetId(), day, index, true);
        lastDay = std::max(lastDay, day);
        lastIndex = std::max(lastIndex, index);
    }
    // Both count from 0, so ids reaching day 29 and index 2 give 30 days of 3 packs; with no
    // source the -1 start gives 0 and 0.
    m_days = lastDay + 1;
    m_packsPerDay = lastIndex + 1;
}

void Packs::_LoadFile(const std::string& name) {
    const bool isPath = name.find('/') != std::string::npos || name.find('\\') != std::string::npos;
    // A bare name such as "abc" becomes levels/abc.packs.kzz; one with a slash keeps its own
    // folder and gains only the ending.
    const std::string path = (isPath ? name : "levels/" + name) + ".packs.kzz";
    std::string text;
    if (!kzGenerics::LoadFile(path, text, KZ_FILE_KZZ)) {
        kzLogError("Could not load %s", path.c_str());
        kzLogError("could not load pack");
        // Counted so that AllFilesLoaded can tell an absent pack from an unread one; Load still
        // goes on with the next queued file.
        ++m_failedFiles;
        return;
    }
    std::vector<std::string> lines;
    kzGenerics::SplitEachLine(text, lines);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string& line = lines[i];
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        auto pack = std::make_unique<Pack>(line);
        if (!pack->IsValid()) {
            kzLogError("%s: line %zu skipped", path.c_str(), i + 1);
            continue;
        }
        const std::string& id = pack->GetId();
        const bool daily = pack->IsDaily();
        if (!_IsPackIdOfItsKind(id, daily)) {
            kzLogError("%s: line %zu skipped: %s is not a %s pack id", path.c_str(), i + 1, id.c_str(),
                       daily ? "daily" : "classic");
            continue;
        }
        std::vector<Pack*>& list = daily ? m_dailySources : m_classicPacks;
        // The first pack of an id wins: _Find returns the first match, so a second could never be
        // reached.
        if (_Find(list, id)) {
            kzLogError("%s: line %zu skipped: pack %s already exists", path.c_str(), i + 1, id.c_str());
            continue;
        }
        // Taken before the move, which leaves the local pointer null.
        list.push_back(pack.get());
        m_owned.push_back(std::move(pack));
    }
}

// Look-ups go by the id's prefix, so a pack whose id names the other kind could never be found.
bool Packs::_IsPackIdOfItsKind(const std::string& id, bool daily) {
    if (!daily) {
        return id.rfind("d-", 0) != 0 && id.rfind("D-", 0) != 0;
    }
    // Padding sets a least width and cuts nothing, so d-1000000-00 reads back as itself, as does
    // d--00001-00 for day -1. The range tests are what refuse them.
    int day = 0;
    int index = 0;
    return _ExtractIdAndPackPerDayFromDailyId(id, day, index, true) && day >= 0 && day <= MAX_ROTATION_DAY &&
           index < MAX_PACKS_PER_DAY;
}

bool Packs::IsLoaded() {
    // Also true before anything is queued, and a file that failed to load has left the queue too.
    return m_queue.empty();
}

// The prefix picks the one list that is searched. Only a well-formed "D-" id can go on to be made,
// and only once Load has found a rotation, which also keeps the modulo from dividing by zero.
Pack* Packs::GetPack(const std::string& id) {
    const std::vector<Pack*>* list = &m_classicPacks;
    if (id.rfind("d-", 0) == 0) {
        list = &m_dailySources;
    } else if (id.rfind("D-", 0) == 0) {
        list = &m_datedDailyPacks;
    }
    if (Pack* pack = _Find(*list, id)) {
        return pack;
    }
    int day = 0;
    int index = 0;
    if (list != &m_datedDailyPacks || m_days <= 0 || !_ExtractIdAndPackPerDayFromDailyId(id, day, index, false)) {
        return nullptr;
    }
    // Floor modulo: a clock before 2020 gives negative day numbers.
    const int rotationDay = ((day % m_days) + m_days) % m_days;
    // With 10 days in the rotation, day 23 uses source day 3, and day -3 uses day 7: -3 % 10 is
    // -3, plus 10 is 7.
    Pack* source = _Find(m_dailySources, DailyId(source_pack_format, rotationDay, index));
    if (!source) {
        return nullptr;
    }
    // Copied rather than changed, because one source serves every date that falls on its rotation
    // day. The new id lets the next look-up find this copy.
    auto dated = std::make_unique<Pack>(*source);
    dated->SetId(id);
    dated->SetDailyDay(day);
    m_datedDailyPacks.push_back(dated.get());
    m_owned.push_back(std::move(dated));
    return m_datedDailyPacks.back();
}

Pack* Packs::GetClassicPack(int i) const {
    if (i < 0 || i >= static_cast<int>(m_classicPacks.size())) {
        return nullptr;
    }
    return m_classicPacks[static_cast<size_t>(i)];
}

int Packs::GetOrderFromClassicPackId(const std::string& id) const {
    for (size_t i = 0; i < m_classicPacks.size(); ++i) {
        if (m_classicPacks[i]->GetId() == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<Pack*> Packs::GetDailyPacks(int k) {
    if (k < 0 || k >= DAYS_SHOWN) {
        kzLogError("invalid param to GetDailyPacks");
        return {};
    }
    // Built on first use and then kept, so a new day shows only after ResetDaily.
    if (!m_dayListsFilled) {
        _FillDays();
    }
    return m_dayLists[static_cast<size_t>(k)];
}

std::time_t Packs::_Now() const {
    return m_clock ? m_clock() : std::time(nullptr);
}

int Packs::GetDayNumber(int daysAgo) const {
    return DailyCalendar::DayNumber(DailyCalendar::LocalDateDaysAgo(_Now(), daysAgo));
}

void Packs::_FillDays() {
    // Before the daily file is read there is nothing to list yet.
    m_dayListsFilled = m_packsPerDay > 0;
    // Read once, so all the lists count back from the same today even if midnight passes during
    // the loop.
    const std::time_t now = _Now();
    int missing = 0;
    std::string firstMissing;
    for (int d = 0; d < DAYS_SHOWN; ++d) {
        const DailyCalendar::Date date = DailyCalendar::LocalDateDaysAgo(now, d);
        const int n = DailyCalendar::DayNumber(date);
        for (int i = 0; i < m_packsPerDay; ++i) {
            const std::string id = DailyId(saveable_pack_format, n, i);
            Pack* pack = GetPack(id);
            if (!pack) {
                if (missing++ == 0) {
                    firstMissing = id;
                }
                continue;
            }
            // GetPack sets the id and the day but not the date's name, which is given here.
            pack->SetDailyName(date.dayOfMonth, date.month, n);
            pack->SetDailyDay(n);
            // Lists are appended to and not emptied here; ResetDaily clears them before it lets
            // them be filled again.
            m_dayLists[static_cast<size_t>(d)].push_back(pack);
        }
    }
    // One line for an incomplete rotation, however many days and packs it leaves out.
    if (missing > 0) {
        kzLogError("no daily source for %s%s", firstMissing.c_str(),
                   missing > 1 ? (" and " + std::to_string(missing - 1) + " more").c_str() : "");
    }
}

// The dated packs themselves stay, so pointers taken earlier remain usable and a refill finds the
// same objects.
void Packs::ResetDaily() {
    for (std::vector<Pack*>& day : m_dayLists) {
        day.clear();
    }
    m_dayListsFilled = false;
}

int Packs::ComputeNbClassicLevels() const {
    int total = 0;
    for (const Pack* pack : m_classicPacks) {
        total += pack->GetNbLevels();
    }
    return total;
}

std::map<int, long long> Packs::ComputeClassicLevelsBySize() const {
    std::map<int, long long> levels;
    for (Pack* pack : m_classicPacks) {
        for (int i = 0; i < pack->GetNbLevels(); ++i) {
            ++levels[static_cast<int>(pack->GetLevelDef(static_cast<unsigned>(i)).size())];
        }
    }
    return levels;
}

// Adds up the levels of each size per rotation day, multiplies by the number of dates and keeps
// the largest result. If tomorrow is day 9 there are 10 dates, so a rotation day with 3 levels of
// a size, against another's 2, gives 30.
std::map<int, long long> Packs::ComputeDailyLevelsBySize() const {
    std::map<int, std::map<int, long long>> byRotationDay;
    for (Pack* source : m_dailySources) {
        int day = 0;
        int index = 0;
        _ExtractIdAndPackPerDayFromDailyId(source->GetId(), day, index, true);
        for (int i = 0; i < source->GetNbLevels(); ++i) {
            ++byRotationDay[day][static_cast<int>(source->GetLevelDef(static_cast<unsigned>(i)).size())];
        }
    }
    const long long dates = std::max(GetDayNumber(-1), 0) + 1LL;
    std::map<int, long long> levels;
    for (const auto& [day, sizes] : byRotationDay) {
        for (const auto& [size, count] : sizes) {
            levels[size] = std::max(levels[size], count * dates);
        }
    }
    return levels;
}

bool Packs::IsPlayableDay(int day) const {
    return DailyCalendar::IsDateNumber(day) && day <= GetDayNumber(-1);
}

std::string Packs::SizeStringFromLevelSize(unsigned a, unsigned b) {
    return std::to_string(a) + "\xC3\x97" + std::to_string(b);
}

std::string Packs::DailyId(const char* format, int day, int index) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), format, day, index);
    return buffer;
}

// D-000123-04 reads as 123, stops at the dash, then reads 4; formatting both again must give the
// same text. The outputs are set only at the end, so a failure leaves both 0.
bool Packs::_ExtractIdAndPackPerDayFromDailyId(const std::string& id, int& day, int& index, bool source) {
    day = 0;
    index = 0;
    const char* format = source ? source_pack_format : saveable_pack_format;
    if (id.size() < 2 || id.compare(0, 2, format, 2) != 0) {
        return false;
    }
    const char* end = id.data() + id.size();
    int readDay = 0;
    int readIndex = 0;
    const auto dayRead = std::from_chars(id.data() + 2, end, readDay);
    if (dayRead.ec != std::errc() || dayRead.ptr == end || *dayRead.ptr != '-') {
        return false;
    }
    const auto indexRead = std::from_chars(dayRead.ptr + 1, end, readIndex);
    // Only the exact padded form: "D-1-0" or "D-000001-00x" name no pack.
    if (indexRead.ec != std::errc() || indexRead.ptr != end || readIndex < 0 ||
        DailyId(format, readDay, readIndex) != id) {
        return false;
    }
    day = readDay;
    index = readIndex;
    return true;
}

Pack* Packs::_Find(const std::vector<Pack*>& list, const std::string& id) {
    for (Pack* pack : list) {
        if (pack->GetId() == id) {
            return pack;
        }
    }
    return nullptr;
}

// The last pack is its own successor; null means the pack is not in the list.
Pack* Packs::_GetNextPack(const std::vector<Pack*>& packs, Pack* pack) {
    for (size_t i = 0; i < packs.size(); ++i) {
        if (packs[i] == pack) {
            return i + 1 < packs.size() ? packs[i + 1] : pack;
        }
    }
    return nullptr;
}

void Packs::TEST_SetClock(std::function<std::time_t()> clock) {
    m_clock = std::move(clock);
    ResetDaily();
}
