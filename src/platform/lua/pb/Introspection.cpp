#include "platform/lua/pb/Introspection.h"

#include <lauxlib.h>

#include "platform/lua/pb/Decoding.h"
#include "platform/lua/pb/Fields.h"
#include "platform/lua/pb/Library.h"
#include "platform/lua/pb/Values.h"

namespace engine::lua::pb {
namespace {

int PushNil(lua_State* state) {
    lua_pushnil(state);
    return 1;
}

int PushType(lua_State* state, const auto& type, const char* kind) {
    PushText(state, '.' + type.full_name());
    PushText(state, type.name());
    PushText(state, kind);
    return 3;
}

int PushType(lua_State* state, const Schema& schema, std::string_view name) {
    if (const proto::Descriptor* message = schema.FindMessage(name))
        return PushType(state, *message, message->map_key() ? "map" : "message");
    if (const proto::EnumDescriptor* enumeration = schema.FindEnum(name))
        return PushType(state, *enumeration, "enum");
    return PushNil(state);
}

std::string TypeNameOf(const proto::FieldDescriptor& field) {
    if (field.message_type())
        return '.' + field.message_type()->full_name();
    return field.enum_type() ? '.' + field.enum_type()->full_name() : field.type_name();
}

const char* LabelOf(const proto::FieldDescriptor& field) {
    if (field.is_repeated())
        return field.is_packed() ? "packed" : "repeated";
    return field.is_required() ? "required" : "optional";
}

int PushField(lua_State* state, const Library& library, std::string_view name,
              const proto::FieldDescriptor& field) {
    PushText(state, name);
    Push(state, field.number());
    PushText(state, TypeNameOf(field));
    if (field.has_default_value())
        PushSingular(state, *library.schema.NewMessage(field.containing_type()->full_name()), field,
                     library.options);
    else
        lua_pushnil(state);
    PushText(state, LabelOf(field));
    if (!field.real_containing_oneof())
        return 5;
    PushText(state, field.real_containing_oneof()->name());
    return 6;
}

int PushEnumValue(lua_State* state, const proto::EnumValueDescriptor& value) {
    PushText(state, value.name());
    Push(state, value.number());
    return 2;
}

bool IsName(lua_State* state, int index) {
    return lua_type(state, index) == LUA_TSTRING;
}

const proto::FieldDescriptor* FindField(lua_State* state, const proto::Descriptor& type, int index) {
    return IsName(state, index) ? pb::FindField(type, ToText(state, index))
                                : pb::FindField(type, To<std::int32_t>(state, index));
}

const proto::EnumValueDescriptor* FindValue(lua_State* state, const proto::EnumDescriptor* type, int index) {
    if (!type)
        return nullptr;
    return IsName(state, index) ? type->FindValueByName(std::string(ToText(state, index)))
                                : type->FindValueByNumber(To<std::int32_t>(state, index));
}

int NextRow(lua_State* state) {
    const lua_Integer row = lua_tointeger(state, lua_upvalueindex(2)) + 1;
    lua_pushinteger(state, row);
    lua_replace(state, lua_upvalueindex(2));
    if (lua_geti(state, lua_upvalueindex(1), row) == LUA_TNIL)
        return 1;
    const int values = lua_gettop(state);
    lua_geti(state, values, 0);
    const auto count = static_cast<int>(lua_tointeger(state, -1));
    for (int i = 1; i <= count; ++i)
        lua_geti(state, values, i);
    return count;
}

/// Pushes an iterator over the values that `pushRow(i)` pushes. They are all taken now, so that the loop's
/// body may load and clear types.
int PushIterator(lua_State* state, int rowCount, auto pushRow) {
    lua_createtable(state, rowCount, 0);
    for (int row = 0; row < rowCount; ++row) {
        lua_newtable(state);
        const int values = lua_gettop(state);
        const int count = pushRow(row);
        for (int i = count; i >= 1; --i)
            lua_rawseti(state, values, i);
        Push(state, count);
        lua_rawseti(state, values, 0);
        lua_rawseti(state, -2, row + 1);
    }
    lua_pushinteger(state, 0);
    lua_pushcclosure(state, NextRow, 2);
    return 1;
}

}  // namespace

int DescribeType(lua_State* state) {
    const Schema schema = Library::Of(state).schema;
    return PushType(state, schema, ToText(state, 1));
}

int IterateTypes(lua_State* state) {
    const Schema schema = Library::Of(state).schema;
    const std::vector<std::string> names = schema.TypeNames();
    return PushIterator(state, static_cast<int>(names.size()),
                        [&](int i) { return PushType(state, schema, names[i]); });
}

int DescribeField(lua_State* state) {
    const Library library = Library::Of(state);
    const std::string_view name = ToText(state, 1);
    if (const proto::Descriptor* message = library.schema.FindMessage(name)) {
        const proto::FieldDescriptor* const field = FindField(state, *message, 2);
        return field ? PushField(state, library, NameOf(*field), *field) : PushNil(state);
    }
    const proto::EnumValueDescriptor* const value = FindValue(state, library.schema.FindEnum(name), 2);
    return value ? PushEnumValue(state, *value) : PushNil(state);
}

int IterateFields(lua_State* state) {
    const Library library = Library::Of(state);
    const std::string_view name = ToText(state, 1);
    if (const proto::Descriptor* message = library.schema.FindMessage(name)) {
        std::vector<NamedField> fields;
        ForEachField(*message, [&](std::string_view key, const proto::FieldDescriptor& field) {
            fields.push_back({key, &field});
        });
        return PushIterator(state, static_cast<int>(fields.size()), [&](int i) {
            return PushField(state, library, fields[i].name, *fields[i].field);
        });
    }
    const proto::EnumDescriptor* const enumeration = library.schema.FindEnum(name);
    return PushIterator(state, enumeration ? enumeration->value_count() : 0,
                        [&](int i) { return PushEnumValue(state, *enumeration->value(i)); });
}

int TranslateEnum(lua_State* state) {
    const Schema schema = Library::Of(state).schema;
    const proto::EnumValueDescriptor* const value = FindValue(state, schema.FindEnum(ToText(state, 1)), 2);
    if (!value)
        return PushNil(state);
    if (IsName(state, 2))
        Push(state, value->number());
    else
        PushText(state, value->name());
    return 1;
}

}  // namespace engine::lua::pb
