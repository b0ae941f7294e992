#pragma once

#include <optional>
#include <string>

#include "kzlib/save/kzSerializable.h"

// An integer that is never held in plain form, in memory or in a save: it keeps the decimal
// text of the value mixed with a private constant and unmixes it on each read.
class kzEncryptedInt : public kzSerializable {
public:
    // defaultValue: what Get gives while the text is missing or does not decode.
    explicit kzEncryptedInt(int defaultValue = 0);

    void Set(int value);
    // The value, or the default when the text is not the decimal text of an int (an edited or
    // damaged save).
    int Get() const;

    // Saved as a JSON string of the mixed decimal text.
    void Serialize(Json::Value& value) const override;
    Json::ValueType RootType() const override { return Json::stringValue; }
    // Takes the text of any scalar as it is; no text at all (missing, null, array, object)
    // gives the default.
    void Unserialize(const Json::Value& value) override;

    // Leaves no text; reads as the default until the next Set or Unserialize.
    void _Clear();

private:
    int m_default;
    std::optional<std::string> m_text;
};
