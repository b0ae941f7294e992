#include "kzlib/save/kzSaveRWWrapperFilename.h"

#include <cstdio>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzLog.h"

namespace {

std::string defaultBaseName() {
    kzGame* game = kzGame::Get();
    const char* name = game ? game->GetGameShortName() : nullptr;
    return name ? name : "save";
}

}  // namespace

kzSaveRWWrapperFilename::kzSaveRWWrapperFilename(const char* baseName, kzFileFormat format)
    : m_baseName(baseName ? baseName : defaultBaseName()), m_format(format) {}

void kzSaveRWWrapperFilename::Init() {
    m_next = CURRENT;
    m_retry = false;
    m_mayLoad = true;
}

bool kzSaveRWWrapperFilename::Save(const std::vector<uint8_t>& image) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string current = _ComputeFileName(CURRENT);
    const std::string fresh = _ComputeFileName(NEW);
    // The new copy is written whole or not at all, so until the last rename either the
    // current copy or the new one is complete.
    if (!_Save(fresh, image)) {
        return false;
    }
    // Only what could load again is kept as the previous copy: a huge file put in the current
    // copy's place must not push out the good previous one.
    const long long currentSize = files.getFileSize(current);
    if (currentSize >= 0 && currentSize <= static_cast<long long>(MAX_IMAGE_SIZE) &&
        !files.renameFile(current, _ComputeFileName(PREVIOUS))) {
        kzLogError("could not keep the previous save copy");
    }
    if (!files.renameFile(fresh, current)) {
        return false;
    }
    // The renames only last a power cut once the folder's entries are on disk. Where the file
    // system cannot sync a folder the save is still complete, as durable as it can be there.
    if (!files.syncFolderOf(current)) {
        kzLogError("save folder not synced; the save stands");
    }
    return true;
}

bool kzSaveRWWrapperFilename::Load(std::vector<uint8_t>& image) {
    if (!m_mayLoad) {
        kzLogError("should not load!");
    }
    while (m_next != NONE) {
        const EFileName file = m_next;
        if (_Load(_ComputeFileName(file), image)) {
            m_retry = file != PREVIOUS;
            if (file != PREVIOUS) {
                _NextCurrent();
            }
            return true;
        }
        _NextCurrent();
    }
    return false;
}

bool kzSaveRWWrapperFilename::CanTryAgain() {
    m_mayLoad = m_retry;
    return m_retry;
}

void kzSaveRWWrapperFilename::TEST_DeleteAll() {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    for (EFileName file : {NEW, CURRENT, PREVIOUS}) {
        const std::string path = _ComputeFileName(file);
        if (files.isFileExist(path)) {
            files.removeFile(path);
        }
    }
}

std::string kzSaveRWWrapperFilename::_ComputeFileName(EFileName file) const {
    const std::string folder = engine::FileUtils::getInstance().getWritablePath();
    const char* suffix = _Enum2String(file);
    std::vector<char> path(folder.size() + m_baseName.size() + std::char_traits<char>::length(suffix) + 5);
    std::snprintf(path.data(), path.size(), "%s%s%s.sav", folder.c_str(), m_baseName.c_str(), suffix);
    return path.data();
}

bool kzSaveRWWrapperFilename::_Save(const std::string& path, const std::vector<uint8_t>& image) {
    return kzGenerics::SaveFile(path, image, m_format);
}

bool kzSaveRWWrapperFilename::_Load(const std::string& path, std::vector<uint8_t>& image) {
    // No copy there is how every first run starts: not worth a line. Whatever else is there and
    // does not read (empty, a folder, a device, a pipe, too large) is a damaged copy.
    if (!engine::FileUtils::getInstance().isPathTaken(path)) {
        return false;
    }
    if (!kzGenerics::LoadFile(path, image, m_format, MAX_IMAGE_SIZE)) {
        kzLogError("damaged save copy %s", path.c_str());
        return false;
    }
    return true;
}

const char* kzSaveRWWrapperFilename::_Enum2String(EFileName file) {
    switch (file) {
        case NEW: return "new";
        case PREVIOUS: return "previous";
        default: return "";
    }
}

void kzSaveRWWrapperFilename::_NextCurrent() {
    if (m_next < NONE) {
        m_next = static_cast<EFileName>(m_next + 1);
    }
}
