/*
 * Moves values between a record's fields and JSON by walking the property list that
 * MappedProperties returns. Fill looks up each property's key and hands the entry to its write
 * function. JsonDict and JsonKeyDict both go through Collect, which calls the read functions and
 * passes the naming on, so nested records are labelled the same way.
 */
#include "core/records/JsonSerializable.h"

#include "core/records/JsonInfo.h"

namespace QXGAME {
namespace {

boost::json::object Collect(const JsonSerializable& record, JsonNaming naming) {
    boost::json::object object;
    for (const JsonProperty& property : JsonInfo::GetInfo(record)) {
        if (engine::Json value = property.read(record, naming); !value.is_null())
            object[naming == JsonNaming::Keys ? property.key : property.name] = std::move(value);
    }
    return object;
}

engine::Json ParseOrNull(std::string_view json) {
    try {
        return engine::ParseJson(json);
    } catch (const engine::FormatError&) {
        // The null goes on to the other Fill, so malformed text ends in the same ArgumentError as
        // a JSON null.
        return nullptr;
    }
}

}  // namespace

void JsonSerializable::Fill(std::string_view json) {
    Fill(ParseOrNull(json));
}

void JsonSerializable::Fill(const engine::Json& json) {
    if (json.is_null())
        throw engine::ArgumentError("json cannot be null");
    if (!json.is_object())
        throw engine::ArgumentError("we take Dictionary<string,object> only");
    for (const JsonProperty& property : JsonInfo::GetInfo(*this)) {
        // Only a missing key is skipped: a null under the key still reaches write, which throws a
        // CastError for an integer field.
        if (const engine::Json* entry = json.get_object().if_contains(property.key))
            property.write(*this, *entry);
    }
}

boost::json::object JsonSerializable::JsonDict() const {
    return Collect(*this, JsonNaming::Names);
}

boost::json::object JsonSerializable::JsonKeyDict() const {
    return Collect(*this, JsonNaming::Keys);
}

std::string JsonSerializable::ToString() const {
    return engine::WriteJson(JsonKeyDict());
}

std::string JsonSerializable::ToJsonString() const {
    return engine::WriteJson(JsonDict());
}

std::span<const JsonProperty> JsonSerializable::MappedProperties() const {
    return {};
}

}  // namespace QXGAME
