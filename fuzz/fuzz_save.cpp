// Damaged save images into the save loader: half of the inputs get a valid integrity tail so
// that their text reaches the JSON reader and every field conversion.
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "kzlib/core/kzEncryptedInt.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/save/kzContainerSerializable.h"
#include "kzlib/save/kzSave.h"
#include "kzlib/save/kzSaveRWWrapperVector.h"
#include "kzlib/save/kzSerializable2DArray.h"
#include "kzlib/save/kzSerializer.h"

namespace {

class Level : public kzSerializable {
public:
    int id = 0;
    float time = 0;
    std::map<int, bool> marks;
    kzSerializable2DArray<int> grid;
    Level() {
        _AddField("id", id);
        _AddField("time", time);
        _AddField("marks", marks);
        _AddField("grid", grid);
    }
};

class Progress : public kzSerializable {
public:
    bool flag = false;
    double playTime = 0;
    unsigned count = 0;
    std::string name;
    std::vector<bool> bits;
    std::list<std::string> tags;
    std::vector<unsigned> counters;
    std::list<double> times;
    std::map<std::string, float> volumes;
    std::map<int, std::string> labels;
    kzEncryptedInt hints;
    kzContainerSerializable<std::list<Level>> levels;
    Level current;
    Progress() {
        _AddField("flag", flag);
        _AddField("playTime", playTime);
        _AddField("count", count);
        _AddField("name", name);
        _AddField("bits", bits);
        _AddField("tags", tags);
        _AddField("counters", counters);
        _AddField("times", times);
        _AddField("volumes", volumes);
        _AddField("labels", labels);
        _AddField("_nine", hints);
        _AddField("levels", levels);
        _AddField("current", current);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogSink([](std::string_view) {}), true);
    (void)quiet;
    if (size == 0) {
        return 0;
    }
    const bool withTail = data[0] & 1;
    const auto format = static_cast<kzFileFormat>((data[0] >> 1) % 3);
    std::vector<uint8_t> image(data + 1, data + size);
    if (withTail) {
        std::vector<uint8_t> tail;
        kzSave::_ComputeIntegrityValue(image, tail);
        image.insert(image.end(), tail.begin(), tail.end());
    }

    Progress progress;
    kzSaveRWWrapperVector wrapper(image);
    if (kzSave::Load(wrapper, progress)) {
        progress.hints.Get();
        kzSerializer::Serialize(progress);
    }

    std::vector<uint8_t> packed(data + 1, data + size);
    kzGenerics::DecodeKZ(packed, format, 1 << 20);
    return 0;
}
