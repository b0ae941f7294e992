#pragma once

#include <string>

#include "kzlib/core/kzFileFormat.h"
#include "kzlib/save/kzSaveRWWrapper.h"

// Three rotating files in the writable folder: the current copy "<base>.sav", the new copy
// "<base>new.sav" being written, and the previous copy "<base>previous.sav". Loading tries
// them in that order.
class kzSaveRWWrapperFilename : public kzSaveRWWrapper {
public:
    enum EFileName : int32_t {
        CURRENT = 0,
        NEW = 1,
        PREVIOUS = 2,
        NONE = 3,
    };

    // A null base name takes the application's short game name, or "save" without one.
    kzSaveRWWrapperFilename(const char* baseName, kzFileFormat format);

    void Init() override;
    // True only when the image became the current copy. Whatever fails, one complete copy
    // stays in place for the next load.
    bool Save(const std::vector<uint8_t>& image) override;
    bool Load(std::vector<uint8_t>& image) override;
    bool CanTryAgain() override;

    void TEST_DeleteAll();

protected:
    friend class kzSave;

    virtual std::string _ComputeFileName(EFileName file) const;
    virtual bool _Save(const std::string& path, const std::vector<uint8_t>& image);
    virtual bool _Load(const std::string& path, std::vector<uint8_t>& image);

private:
    static const char* _Enum2String(EFileName file);
    void _NextCurrent();

    std::string m_baseName;
    bool m_retry = false;
    bool m_mayLoad = true;
    EFileName m_next = CURRENT;
    kzFileFormat m_format;
};
