#pragma once

#include <json/value.h>

#include <list>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "kzlib/save/kzSerializableField.h"

class kzSerializable;

namespace kzSerializableDetail {

template <typename T> struct ScalarType;
template <> struct ScalarType<bool> { static constexpr auto value = kzSerializableField::TYPE_BOOL; };
template <> struct ScalarType<double> { static constexpr auto value = kzSerializableField::TYPE_DOUBLE; };
template <> struct ScalarType<float> { static constexpr auto value = kzSerializableField::TYPE_FLOAT; };
template <> struct ScalarType<int> { static constexpr auto value = kzSerializableField::TYPE_INT; };
template <> struct ScalarType<unsigned> { static constexpr auto value = kzSerializableField::TYPE_UINT; };
template <> struct ScalarType<std::string> { static constexpr auto value = kzSerializableField::TYPE_STRING; };

// The (type, container) pair of every member type a record can register.
template <typename M, typename = void>
struct FieldKind {
    static_assert(std::is_base_of_v<kzSerializable, M>, "not a serializable member type");
    static constexpr auto type = kzSerializableField::TYPE_SERIALIZABLE;
    static constexpr auto container = kzSerializableField::CONTAINER_NONE;
};
template <typename T>
struct FieldKind<T, std::void_t<decltype(ScalarType<T>::value)>> {
    static constexpr auto type = ScalarType<T>::value;
    static constexpr auto container = kzSerializableField::CONTAINER_NONE;
};
template <typename T>
struct FieldKind<std::vector<T>> {
    static constexpr auto type = ScalarType<T>::value;
    static constexpr auto container = kzSerializableField::CONTAINER_VECTOR;
};
template <typename T>
struct FieldKind<std::list<T>> {
    static constexpr auto type = ScalarType<T>::value;
    static constexpr auto container = kzSerializableField::CONTAINER_LIST;
};
template <typename T>
struct FieldKind<std::map<int, T>> {
    static constexpr auto type = ScalarType<T>::value;
    static constexpr auto container = kzSerializableField::CONTAINER_MAP_INT;
};
template <typename T>
struct FieldKind<std::map<std::string, T>> {
    static constexpr auto type = ScalarType<T>::value;
    static constexpr auto container = kzSerializableField::CONTAINER_MAP_STRING;
};

}  // namespace kzSerializableDetail

// Base of every saved record: the derived constructor registers its members by name, and the
// record converts to and from a JSON object by walking that list in registration order.
class kzSerializable {
public:
    kzSerializable() = default;
    kzSerializable(const kzSerializable&) = default;
    kzSerializable& operator=(const kzSerializable&) = default;
    virtual ~kzSerializable() = default;

    virtual void Serialize(Json::Value& value) const;
    virtual void Unserialize(const Json::Value& value);
    // The kind of JSON value Serialize writes.
    virtual Json::ValueType RootType() const { return Json::objectValue; }

    const std::vector<kzSerializableField>& GetFields() const { return m_fields; }

protected:
    // Members are remembered by their distance from the record, so a copy of the record
    // addresses its own members. A member that lies outside the record keeps that distance
    // only while neither object moves: such a record must not be copied.
    template <typename M>
    void _AddField(const std::string& name, M& member) {
        using Kind = kzSerializableDetail::FieldKind<M>;
        m_fields.emplace_back(name, _OffsetOf(_BaseAddress(member)), Kind::type, Kind::container, false);
    }

    // A nested record addressed directly; it must outlive this record.
    void _AddExternalField(const std::string& name, kzSerializable* object);

private:
    template <typename M>
    static const void* _BaseAddress(const M& member) {
        if constexpr (std::is_base_of_v<kzSerializable, M>) {
            return static_cast<const kzSerializable*>(&member);
        } else {
            return &member;
        }
    }
    intptr_t _OffsetOf(const void* member) const;

    std::vector<kzSerializableField> m_fields;
};
