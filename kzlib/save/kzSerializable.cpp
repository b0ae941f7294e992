/*
 * Walks the registered fields in order, handing each the record's base address, the same one
 * _OffsetOf measures from.
 */
#include "kzlib/save/kzSerializable.h"

#include "kzlib/core/kzLog.h"

void kzSerializable::Serialize(Json::Value& value) const {
    for (const kzSerializableField& field : m_fields) {
        field.Serialize(this, value);
    }
}

void kzSerializable::Unserialize(const Json::Value& value) {
    for (const kzSerializableField& field : m_fields) {
        field.Unserialize(this, value);
    }
}

void kzSerializable::_AddExternalField(const std::string& name, kzSerializable* object) {
    if (!object) {
        kzLogError("invalid external field");
    }
    // The pointer itself takes the offset's place, marked by the final true. A null one is
    // registered too, and the field then skips itself.
    m_fields.emplace_back(name, reinterpret_cast<intptr_t>(object), kzSerializableField::TYPE_SERIALIZABLE,
                          kzSerializableField::CONTAINER_NONE, true);
}

intptr_t kzSerializable::_OffsetOf(const void* member) const {
    return reinterpret_cast<intptr_t>(member) - reinterpret_cast<intptr_t>(this);
}
