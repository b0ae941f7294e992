#pragma once

#include <optional>
#include <string>

#include "kzlib/save/kzSerializable.h"

// An integer that is never held in plain form, in memory or in a save: it keeps the decimal
// text of the value mixed with a private constant and unmixes it on each read.
class kzEncryptedInt : public kzSerializable {
public:
    kzEncryptedInt();

    void Set(int value);
    int Get() const;

    // Saved as a JSON string of the mixed decimal text.
    void Serialize(Json::Value& value) const override;
    // Takes the text of any scalar as it is; no text at all (missing, null, array, object)
    // gives 0.
    void Unserialize(const Json::Value& value) override;

    // Leaves no text; reads as 0 until the next Set or Unserialize.
    void _Clear();

private:
    std::optional<std::string> m_text;
};
