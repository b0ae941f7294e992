/*
 * Moves one registered member of a record to or from its entry in the parent JSON object. The
 * field works out the member's address from the owner, its scalar type picks a template instance,
 * and that instance uses the container kind to cast the untyped address back to the real type.
 * Lone scalars are read with the strict conversion and container contents with the loose one,
 * while nested records recurse through their own virtual methods. Reading returns no status, so a
 * bad value in one member does not stop the members after it.
 */
#include "kzlib/save/kzSerializableField.h"

#include <list>
#include <map>
#include <vector>

#include "kzlib/core/kzLog.h"
#include "kzlib/save/kzJsonConversion.h"
#include "kzlib/save/kzSerializable.h"

namespace {

template <typename Sequence>
void writeSequence(const Sequence& sequence, Json::Value& out) {
    // Set before the loop so that an empty container is saved as [] and not as null.
    out = Json::Value(Json::arrayValue);
    for (const auto& element : sequence) {
        out.append(kzJsonConversion::Write<typename Sequence::value_type>(element));
    }
}

// A list of entries instead of a JSON object lets int keys stay numbers: {3: true} becomes
// [{"key": 3, "value": true}].
template <typename Map>
void writeMap(const Map& map, Json::Value& out) {
    out = Json::Value(Json::arrayValue);
    for (const auto& [key, value] : map) {
        Json::Value entry(Json::objectValue);
        entry["key"] = kzJsonConversion::Write<typename Map::key_type>(key);
        entry["value"] = kzJsonConversion::Write<typename Map::mapped_type>(value);
        out.append(entry);
    }
}

// An element that does not convert reads as T() in its place: the position is what an element
// means in a list (a level's bit in a pack), so dropping it would move every later one.
template <typename Sequence>
void readSequence(const Json::Value& in, Sequence& sequence) {
    // Cleared before the kind is tested, so a missing member or one that is not an array leaves
    // the container empty instead of keeping its old contents.
    sequence.clear();
    if (!in.isArray()) return;
    for (const Json::Value& element : in) {
        typename Sequence::value_type value{};
        if (!kzJsonConversion::ReadElement(element, value)) {
            // Makes the result T() whatever the refused conversion left in value.
            value = typename Sequence::value_type{};
        }
        sequence.push_back(value);
    }
}

template <typename Map>
void readMap(const Json::Value& in, Map& map) {
    map.clear();
    if (!in.isArray()) return;
    for (const Json::Value& entry : in) {
        // jsoncpp's lookup by name throws on a value that is neither an object nor null, so such
        // entries are passed over.
        if (!entry.isObject()) continue;
        typename Map::key_type key{};
        typename Map::mapped_type value{};
        // An absent "key" or "value" comes back as null and goes through the same conversion.
        // Unlike a sequence element, an entry that fails is dropped, since its key and not its
        // position gives it meaning.
        if (kzJsonConversion::ReadElement(entry["key"], key) && kzJsonConversion::ReadElement(entry["value"], value)) {
            // The last of several equal keys wins: entries 1 to 5 and then 1 to 7 leave 1 mapped
            // to 7.
            map[key] = value;
        }
    }
}

// Writes or reads the member at address as T, alone or in the field's container.
template <typename T>
bool writeTyped(const void* address, kzSerializableField::Container container, Json::Value& out) {
    // The casts from void* are unchecked, so T and container must describe the member exactly;
    // _AddField derives both from the member's declared type. A container value outside these
    // cases falls through to false.
    switch (container) {
        case kzSerializableField::CONTAINER_NONE:
            out = kzJsonConversion::Write<T>(*static_cast<const T*>(address));
            return true;
        case kzSerializableField::CONTAINER_VECTOR:
            writeSequence(*static_cast<const std::vector<T>*>(address), out);
            return true;
        case kzSerializableField::CONTAINER_LIST:
            writeSequence(*static_cast<const std::list<T>*>(address), out);
            return true;
        case kzSerializableField::CONTAINER_MAP_INT:
            writeMap(*static_cast<const std::map<int, T>*>(address), out);
            return true;
        case kzSerializableField::CONTAINER_MAP_STRING:
            writeMap(*static_cast<const std::map<std::string, T>*>(address), out);
            return true;
    }
    return false;
}

template <typename T>
bool readTyped(void* address, kzSerializableField::Container container, const Json::Value& in) {
    switch (container) {
        case kzSerializableField::CONTAINER_NONE:
            // A refused value is not reported: true here only means that the container kind is
            // supported.
            kzJsonConversion::ReadScalar(in, *static_cast<T*>(address));
            return true;
        case kzSerializableField::CONTAINER_VECTOR:
            readSequence(in, *static_cast<std::vector<T>*>(address));
            return true;
        case kzSerializableField::CONTAINER_LIST:
            readSequence(in, *static_cast<std::list<T>*>(address));
            return true;
        case kzSerializableField::CONTAINER_MAP_INT:
            readMap(in, *static_cast<std::map<int, T>*>(address));
            return true;
        case kzSerializableField::CONTAINER_MAP_STRING:
            readMap(in, *static_cast<std::map<std::string, T>*>(address));
            return true;
    }
    return false;
}

const Json::Value& memberOf(const Json::Value& parent, const std::string& name) {
    // Static because it is returned by reference. An absent member and a parent that is not an
    // object both look like a null member to the caller.
    static const Json::Value missing;
    if (!parent.isObject()) return missing;
    const Json::Value* found = parent.find(name.data(), name.data() + name.size());
    return found ? *found : missing;
}

}  // namespace

// For an external field, offset holds the address of the object itself and not a distance.
kzSerializableField::kzSerializableField(std::string name, intptr_t offset, Type type, Container container,
                                         bool external)
    : m_name(std::move(name)), m_offset(offset), m_type(type), m_container(container), m_external(external) {}

void* kzSerializableField::_Address(const void* owner) const {
    if (m_external) {
        return reinterpret_cast<void*>(m_offset);
    }
    // With an offset of 0x28, a record at 0x1000 gives 0x1028 and its copy at 0x2000 gives 0x2028,
    // so each reaches its own member.
    return reinterpret_cast<void*>(reinterpret_cast<intptr_t>(owner) + m_offset);
}

void kzSerializableField::Serialize(const void* owner, Json::Value& parent) const {
    const void* address = _Address(owner);
    // An external field registered with a null object ends here and adds no entry to the parent.
    if (!address) {
        return;
    }
    Json::Value value;
    bool known = true;
    switch (m_type) {
        case TYPE_BOOL: known = writeTyped<bool>(address, m_container, value); break;
        case TYPE_DOUBLE: known = writeTyped<double>(address, m_container, value); break;
        case TYPE_FLOAT: known = writeTyped<float>(address, m_container, value); break;
        case TYPE_INT: known = writeTyped<int>(address, m_container, value); break;
        case TYPE_UINT: known = writeTyped<unsigned>(address, m_container, value); break;
        case TYPE_STRING: known = writeTyped<std::string>(address, m_container, value); break;
        case TYPE_SERIALIZABLE:
            if (m_container != CONTAINER_NONE) {
                known = false;
                break;
            }
            // Registration stored the address of the kzSerializable base, which this cast relies
            // on; the virtual call then lets a derived record such as a grid write its own form.
            static_cast<const kzSerializable*>(address)->Serialize(value);
            break;
        default:
            kzLogError("Unsupported type %d", static_cast<int>(m_type));
            return;
    }
    if (!known) {
        kzLogError("Unsupported container %d", static_cast<int>(m_container));
        return;
    }
    // Reached only when the value was written, so an unsupported field leaves no key behind. A
    // second field with the same name would replace the first one's value.
    parent[m_name] = std::move(value);
}

void kzSerializableField::Unserialize(void* owner, const Json::Value& parent) const {
    void* address = _Address(owner);
    if (!address) {
        return;
    }
    // An absent member is not skipped but read as null, so containers from an older state are
    // emptied.
    const Json::Value& member = memberOf(parent, m_name);
    bool known = true;
    switch (m_type) {
        case TYPE_BOOL: known = readTyped<bool>(address, m_container, member); break;
        case TYPE_DOUBLE: known = readTyped<double>(address, m_container, member); break;
        case TYPE_FLOAT: known = readTyped<float>(address, m_container, member); break;
        case TYPE_INT: known = readTyped<int>(address, m_container, member); break;
        case TYPE_UINT: known = readTyped<unsigned>(address, m_container, member); break;
        case TYPE_STRING: known = readTyped<std::string>(address, m_container, member); break;
        // A nested record that is absent gets null as its parent value, so each of its own fields
        // in turn finds its member missing.
        case TYPE_SERIALIZABLE: static_cast<kzSerializable*>(address)->Unserialize(member); break;
        default:
            kzLogError("Unsupported type %d", static_cast<int>(m_type));
            return;
    }
    if (!known) {
        kzLogError("Unsupported container %d", static_cast<int>(m_container));
    }
}
