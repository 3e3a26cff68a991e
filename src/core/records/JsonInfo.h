#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/records/JsonConversion.h"
#include "core/records/JsonSerializable.h"
#include "platform/base/JsonRecords.h"

// How a JsonSerializable declares its properties. The lists are constants, so nothing is looked up at run
// time:
//
//     static constexpr JsonProperty kProperties[] = {JsonProp<&Player::Level>("Level", "level"),
//                                                    JsonListProp<&Player::Items>("Items", "items")};

namespace QXGAME {

enum class JsonNaming { Names, Keys };

struct JsonProperty {
    std::string_view name;
    std::string_view key;
    engine::Json (*read)(const JsonSerializable& record, JsonNaming naming);
    void (*write)(JsonSerializable& record, const engine::Json& entry);
};

/// The tag of the module that a record belongs to.
struct ModuleAttribute {
    std::string_view moduleTag;
};

class JsonInfo {
public:
    JsonInfo() = delete;

    static std::span<const JsonProperty> GetInfo(const JsonSerializable& target) {
        return target.MappedProperties();
    }

    /// Null unless T is a record with a constructor that takes parsed JSON.
    template <class T>
    static std::shared_ptr<T> InstantiateType([[maybe_unused]] const engine::Json& value) {
        if constexpr (std::derived_from<T, JsonSerializable> &&
                      std::constructible_from<T, const engine::Json&>)
            return std::make_shared<T>(value);
        else
            return nullptr;
    }
};

namespace json_info_detail {

template <class Owner, class Value>
Owner OwnerOf(Value Owner::*);

template <class T>
engine::Json Read(const T& value, JsonNaming) {
    return engine::ToJson(value);
}

template <class T>
engine::Json Read(const std::shared_ptr<T>& record, JsonNaming naming) {
    if (!record)
        return nullptr;
    return naming == JsonNaming::Keys ? record->JsonKeyDict() : record->JsonDict();
}

template <class T>
void Write(T& value, const engine::Json& entry) {
    ConvertJson(entry, value);
}

template <class T>
void Write(std::shared_ptr<T>& record, const engine::Json& entry) {
    if (auto made = JsonInfo::InstantiateType<T>(entry))
        record = std::move(made);
}

template <class T>
T MakeElement(const engine::Json& entry) {
    T element{};
    if constexpr (requires { typename T::element_type; }) {
        if (entry.is_null())
            return element;
        if (!entry.is_object())
            throw engine::CastError("a list of records takes only objects");
    }
    Write(element, entry);
    return element;
}

}  // namespace json_info_detail

/// A field of a type that ConvertJson takes, or a shared_ptr to another record.
template <auto Field>
constexpr JsonProperty JsonProp(std::string_view name, std::string_view key) {
    using namespace json_info_detail;
    using Owner = decltype(OwnerOf(Field));
    return {name, key,
            [](const JsonSerializable& record, JsonNaming naming) {
                return Read(static_cast<const Owner&>(record).*Field, naming);
            },
            [](JsonSerializable& record, const engine::Json& entry) {
                Write(static_cast<Owner&>(record).*Field, entry);
            }};
}

/// An optional vector of what JsonProp takes. It is filled only while it is absent, and only from an array.
template <auto Field>
constexpr JsonProperty JsonListProp(std::string_view name, std::string_view key) {
    using namespace json_info_detail;
    using Owner = decltype(OwnerOf(Field));
    return {name, key,
            [](const JsonSerializable& record, JsonNaming naming) -> engine::Json {
                const auto& list = static_cast<const Owner&>(record).*Field;
                if (!list)
                    return nullptr;
                boost::json::array array;
                for (const auto& element : *list)
                    array.push_back(Read(element, naming));
                return array;
            },
            [](JsonSerializable& record, const engine::Json& entry) {
                auto& list = static_cast<Owner&>(record).*Field;
                if (list || !entry.is_array())
                    return;
                using ElementType = typename std::remove_cvref_t<decltype(*list)>::value_type;
                std::vector<ElementType> elements;
                for (const engine::Json& element : entry.get_array())
                    elements.push_back(MakeElement<ElementType>(element));
                list = std::move(elements);
            }};
}

}  // namespace QXGAME
