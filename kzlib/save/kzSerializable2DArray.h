#pragma once

#include <string_view>

#include <json/value.h>

#include "kzlib/core/kz2DArray.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/save/kzSerializable.h"
#include "kzlib/save/kzSerializer.h"

// A grid that is also a record, saved as {"width", "height", "data"} where "data" lists the
// cells row by row (null for an empty grid).
template <typename T>
class kzSerializable2DArray : public kzSerializable, public kz2DArray<T> {
public:
    // Larger sides only come from damaged or crafted saves; such a grid reads as empty.
    static constexpr int MAX_SIZE = 256;
    static constexpr std::string_view DATA_KEY = "data";

    kzSerializable2DArray() {
        _AddField("width", this->m_width);
        _AddField("height", this->m_height);
    }

    void Serialize(Json::Value& value) const override {
        kzSerializable::Serialize(value);
        Json::Value data;
        for (int y = 0; y < this->GetHeight(); ++y) {
            for (int x = 0; x < this->GetWidth(); ++x) {
                data.append(SerializeField(this->At(x, y)));
            }
        }
        value["data"] = data;
    }

    void Unserialize(const Json::Value& value) override {
        kzSerializable::Unserialize(value);
        int width = this->m_width;
        int height = this->m_height;
        if (width < 0 || height < 0 || width > MaxSide() || height > MaxSide()) {
            kzLogError("invalid grid size %d x %d", width, height);
            width = 0;
            height = 0;
        }
        this->Init(width, height, T(0));
        static const Json::Value missing;
        const Json::Value* data = value.isObject() ? value.find(DATA_KEY.data(), DATA_KEY.data() + DATA_KEY.size()) : nullptr;
        if (!data || !data->isArray()) {
            data = &missing;
        }
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Json::ArrayIndex index = static_cast<Json::ArrayIndex>(y * width + x);
                this->At(x, y) = UnserializeField(index < data->size() ? (*data)[index] : missing);
            }
        }
    }

    // The longest side a grid of this kind reads with.
    virtual int MaxSide() const { return MAX_SIZE; }
    virtual Json::Value SerializeField(const T& cell) const { return kzSerializer::BasicTypeSerialize<T>(cell); }
    virtual T UnserializeField(const Json::Value& value) const { return kzSerializer::BasicTypeUnserialize<T>(value); }
};
