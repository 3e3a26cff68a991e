#include "platform/lua/pb/Decoding.h"

#include <lauxlib.h>

#include "platform/base/Errors.h"
#include "platform/lua/pb/Data.h"
#include "platform/lua/pb/Fields.h"
#include "platform/lua/pb/Values.h"

namespace engine::lua::pb {
namespace {

using Field = proto::FieldDescriptor;
using proto::Message;
using proto::Reflection;

void PushInt64(lua_State* state, auto value, const Options& options) {
    if (options.int64AsString)
        PushText(state, std::to_string(value));
    else
        Push(state, value);
}

/// A number that the enumeration does not name stays a number.
void PushEnum(lua_State* state, const proto::EnumDescriptor& type, int number, const Options& options) {
    if (const proto::EnumValueDescriptor* value =
            options.enumAsName ? type.FindValueByNumber(number) : nullptr)
        PushText(state, value->name());
    else
        Push(state, number);
}

/// `index` counts for a repeated field only.
void PushValue(lua_State* state, const Message& message, const Field& field, int index,
               const Options& options) {
    const Reflection& reflection = *message.GetReflection();
    const auto get = [&](auto singular, auto repeated) {
        return field.is_repeated() ? (reflection.*repeated)(message, &field, index)
                                   : (reflection.*singular)(message, &field);
    };
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32:
            return Push(state, get(&Reflection::GetInt32, &Reflection::GetRepeatedInt32));
        case Field::CPPTYPE_INT64:
            return PushInt64(state, get(&Reflection::GetInt64, &Reflection::GetRepeatedInt64), options);
        case Field::CPPTYPE_UINT32:
            return Push(state, get(&Reflection::GetUInt32, &Reflection::GetRepeatedUInt32));
        case Field::CPPTYPE_UINT64:
            return PushInt64(state, get(&Reflection::GetUInt64, &Reflection::GetRepeatedUInt64), options);
        case Field::CPPTYPE_FLOAT:
            return Push(state, get(&Reflection::GetFloat, &Reflection::GetRepeatedFloat));
        case Field::CPPTYPE_DOUBLE:
            return Push(state, get(&Reflection::GetDouble, &Reflection::GetRepeatedDouble));
        case Field::CPPTYPE_BOOL:
            return Push(state, get(&Reflection::GetBool, &Reflection::GetRepeatedBool));
        case Field::CPPTYPE_ENUM:
            return PushEnum(state, *field.enum_type(),
                            get(&Reflection::GetEnumValue, &Reflection::GetRepeatedEnumValue), options);
        case Field::CPPTYPE_STRING:
            return PushText(state, get(&Reflection::GetString, &Reflection::GetRepeatedString));
        case Field::CPPTYPE_MESSAGE:
            return PushMessage(state,
                               field.is_repeated() ? reflection.GetRepeatedMessage(message, &field, index)
                                                   : reflection.GetMessage(message, &field),
                               options);
    }
}

void PushRepeated(lua_State* state, const Message& message, const Field& field, const Options& options) {
    const int count = message.GetReflection()->FieldSize(message, &field);
    lua_createtable(state, field.is_map() ? 0 : count, field.is_map() ? count : 0);
    for (int i = 0; i < count; ++i) {
        if (field.is_map()) {
            const Message& entry = message.GetReflection()->GetRepeatedMessage(message, &field, i);
            PushSingular(state, entry, *field.message_type()->map_key(), options);
            PushSingular(state, entry, *field.message_type()->map_value(), options);
            lua_rawset(state, -3);
        } else {
            PushValue(state, message, field, i, options);
            lua_rawseti(state, -2, i + 1);
        }
    }
}

bool IsPresent(const Message& message, const Field& field) {
    const Reflection& reflection = *message.GetReflection();
    return field.is_repeated() ? reflection.FieldSize(message, &field) > 0
                               : reflection.HasField(message, &field);
}

bool GetsDefault(const Field& field, Options::Defaults defaults) {
    if (field.containing_oneof() || (field.message_type() && !field.is_repeated()))
        return false;
    return defaults == Options::Defaults::All || (defaults == Options::Defaults::OfProto3 && IsProto3(field));
}

}  // namespace

void Parse(std::string_view data, Message& message) {
    const proto::LogSilencer silence;
    if (data.size() > kMaxDataSize ||
        !message.ParsePartialFromArray(data.data(), static_cast<int>(data.size())))
        throw FormatError("the data is cut, or is not a " + message.GetDescriptor()->full_name());
}

void PushMessage(lua_State* state, const Message& message, const Options& options) {
    const proto::Descriptor& type = *message.GetDescriptor();
    luaL_checkstack(state, LUA_MINSTACK, "the message is nested too deeply");
    lua_newtable(state);
    ForEachField(type, [&](std::string_view name, const Field& field) {
        if (!IsPresent(message, field) && !GetsDefault(field, options.defaults))
            return;
        PushText(state, name);
        if (field.is_repeated())
            PushRepeated(state, message, field, options);
        else
            PushSingular(state, message, field, options);
        lua_rawset(state, -3);
    });
}

void PushSingular(lua_State* state, const Message& message, const Field& field, const Options& options) {
    PushValue(state, message, field, 0, options);
}

}  // namespace engine::lua::pb
