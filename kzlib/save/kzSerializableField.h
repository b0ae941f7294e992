#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>

// One registered member of a kzSerializable: its JSON name, where it lives and what it holds.
class kzSerializableField {
public:
    enum Type : int32_t {
        TYPE_BOOL = 0,
        TYPE_DOUBLE = 1,
        TYPE_FLOAT = 2,
        TYPE_INT = 3,
        TYPE_UINT = 4,
        TYPE_STRING = 5,
        TYPE_SERIALIZABLE = 6,
    };
    enum Container : int32_t {
        CONTAINER_NONE = 0,
        CONTAINER_VECTOR = 1,
        CONTAINER_LIST = 2,
        CONTAINER_MAP_INT = 3,
        CONTAINER_MAP_STRING = 4,
    };

    // offset: the member's distance from its owner, or for an external field its address.
    kzSerializableField(std::string name, intptr_t offset, Type type, Container container, bool external);

    // Writes the member as parent[name].
    void Serialize(const void* owner, Json::Value& parent) const;
    // Reads the member from parent[name]. A parent that is not an object, a missing member and
    // a member of the wrong kind leave a scalar as it was; containers are emptied first and
    // keep only the elements that convert.
    void Unserialize(void* owner, const Json::Value& parent) const;

    const std::string& GetName() const { return m_name; }
    Type GetType() const { return m_type; }
    Container GetContainer() const { return m_container; }
    bool IsExternal() const { return m_external; }

private:
    void* _Address(const void* owner) const;

    std::string m_name;
    intptr_t m_offset;
    Type m_type;
    Container m_container;
    bool m_external;
};
