#pragma once

#include <json/value.h>

#include <type_traits>

#include "kzlib/save/kzSerializable.h"

// A list of records that is itself a record, saved as a JSON array of its elements.
// C is a standard sequence (a std::list of a default-constructible kzSerializable type).
template <typename C>
class kzContainerSerializable : public C, public kzSerializable {
public:
    using Element = typename C::value_type;
    static_assert(std::is_base_of_v<kzSerializable, Element>, "elements must be serializable records");

    void Serialize(Json::Value& value) const override {
        value = Json::Value(Json::arrayValue);
        for (const Element& element : static_cast<const C&>(*this)) {
            Json::Value item;
            element.Serialize(item);
            value.append(item);
        }
    }

    Json::ValueType RootType() const override { return Json::arrayValue; }

    void Unserialize(const Json::Value& value) override {
        this->clear();
        if (!value.isArray()) {
            return;
        }
        for (const Json::Value& item : value) {
            this->emplace_back();
            this->back().Unserialize(item);
        }
    }
};
