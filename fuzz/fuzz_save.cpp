// Damaged save images into the save loader: half of the inputs get a valid integrity tail so
// that their text reaches the JSON reader and every field conversion. The image is also read as
// the current save copy of a writable folder, which that copy's place holds as a regular file,
// one grown past the bound, a folder, a named pipe or a link to an endless device.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/platform/FileUtils.h"
#include "kzlib/core/kzEncryptedInt.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/save/kzContainerSerializable.h"
#include "kzlib/save/kzSave.h"
#include "kzlib/save/kzSaveRWWrapperFilename.h"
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

enum class CopyKind { REGULAR, GROWN, FOLDER, PIPE, DEVICE, COUNT };

// The writable folder of this run, with the save copies of the last input gone.
const std::filesystem::path& freshFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("kzgame_fuzz_save_copy_" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        engine::FileUtils::getInstance().setWritablePath(path.string());
        return path;
    }();
    for (const char* name : {"fuzz.sav", "fuzznew.sav", "fuzzprevious.sav"}) {
        std::error_code ignored;
        std::filesystem::remove_all(folder / name, ignored);
    }
    return folder;
}

void placeCopy(const std::vector<uint8_t>& image, CopyKind kind) {
    const std::filesystem::path path = freshFolder() / "fuzz.sav";
    std::vector<uint8_t> scrambled = image;
    kzGenerics::ScrambleKZ(scrambled.data(), scrambled.size());
    switch (kind) {
        case CopyKind::FOLDER:
            std::filesystem::create_directory(path);
            return;
        case CopyKind::PIPE:
            ::mkfifo(path.c_str(), 0600);
            return;
        case CopyKind::DEVICE:
            std::filesystem::create_symlink("/dev/zero", path);
            return;
        default:
            break;
    }
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(scrambled.data()), static_cast<std::streamsize>(scrambled.size()));
    if (kind == CopyKind::GROWN) {
        std::filesystem::resize_file(path, kzSaveRWWrapper::MAX_IMAGE_SIZE + 1 + scrambled.size());
    }
}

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

    const auto kind = static_cast<CopyKind>((data[0] >> 3) % static_cast<int>(CopyKind::COUNT));
    placeCopy(image, kind);
    Progress fromFile;
    kzSaveRWWrapperFilename file("fuzz", KZ_FILE_SCRAMBLED);
    const bool loaded = kzSave::Load(file, fromFile);
    // Only the regular copy may load, and then as the same record.
    if (loaded && (kind != CopyKind::REGULAR || kzSerializer::Serialize(fromFile) != kzSerializer::Serialize(progress))) {
        __builtin_trap();
    }

    std::vector<uint8_t> packed(data + 1, data + size);
    kzGenerics::DecodeKZ(packed, format, 1 << 20);
    return 0;
}
