/*
 * Offers schema loading, encoding, decoding and options to Lua as the module "pb". Each function
 * finds the state's Library through Library::Of, so what load and option change is what later
 * calls in the same state see. Load, clear and option write to that shared object, while encode,
 * decode and defaults work on a copy of it. Errors leave these functions as C++ exceptions.
 */
#include <fmt/core.h>

#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/lua/pb/Data.h"
#include "platform/lua/pb/Decoding.h"
#include "platform/lua/pb/Encoding.h"
#include "platform/lua/pb/Functions.h"
#include "platform/lua/pb/Introspection.h"
#include "platform/lua/pb/Library.h"
#include "platform/lua/pb/Modules.h"

namespace engine::lua::pb {
namespace {

/// load(data): true.
int Load(lua_State* state) {
    Schema& schema = Library::Of(state).schema;
    schema.Load(ToData(state, 1));
    Push(state, true);
    return 1;
}

/// loadfile(path): true.
int LoadFile(lua_State* state) {
    // The whole file is read before the schema is touched, so a failed read leaves the loaded
    // types as they were.
    Library::Of(state).schema.Load(AsText(ReadFile(std::string(ToText(state, 1)))));
    Push(state, true);
    return 1;
}

/// clear(): forgets every type.
int Clear(lua_State* state) {
    if (!lua_isnoneornil(state, 1))
        throw ArgumentError("types cannot be cleared one by one");
    // Only this state's reference to the descriptors goes; a copy of the schema taken earlier
    // keeps its own alive.
    Library::Of(state).schema = {};
    return 0;
}

/// encode(type, table): a string.
int EncodeTable(lua_State* state) {
    // A copy, because reading the table may run a script that loads or clears types. The message
    // is a temporary that dies at the end of the next statement, before the copy that its type
    // depends on.
    const Schema schema = Library::Of(state).schema;
    PushText(state, Encode(state, 2, *schema.NewMessage(ToText(state, 1))));
    return 1;
}

/// decode(type, data): a table. A slice keeps its position.
int DecodeData(lua_State* state) {
    // Copies options along with the schema, so one decode uses the same settings from start to
    // end. The message is declared after the copy and is therefore destroyed before it.
    const Library library = Library::Of(state);
    const std::unique_ptr<proto::Message> message = library.schema.NewMessage(ToText(state, 1));
    Parse(ToData(state, 2), *message);
    PushMessage(state, *message, library.options);
    return 1;
}

/// defaults(type): what an empty message decodes to under "use_default_values".
int Defaults(lua_State* state) {
    // The change below stays in this copy; on a reference it would switch the state's own decoding
    // to default values.
    Library library = Library::Of(state);
    library.options.defaults = Options::Defaults::All;
    PushMessage(state, *library.schema.NewMessage(ToText(state, 1)), library.options);
    return 1;
}

int ToHex(lua_State* state) {
    return PushHex(state, ToData(state, 1));
}

/// option(name)
int SetOption(lua_State* state) {
    // Names that set the same field override each other and the last call wins: "int64_as_string"
    // after "int64_as_number" leaves int64AsString true.
    static constexpr std::pair<std::string_view, void (*)(Options&)> kOptions[] = {
        {"enum_as_name", [](Options& options) { options.enumAsName = true; }},
        {"enum_as_value", [](Options& options) { options.enumAsName = false; }},
        {"int64_as_number", [](Options& options) { options.int64AsString = false; }},
        {"int64_as_string", [](Options& options) { options.int64AsString = true; }},
        {"auto_default_values", [](Options& options) { options.defaults = Options::Defaults::OfProto3; }},
        {"use_default_values", [](Options& options) { options.defaults = Options::Defaults::All; }},
        {"no_default_values", [](Options& options) { options.defaults = Options::Defaults::None; }},
    };
    const std::string_view wanted = ToText(state, 1);
    std::string choices;
    for (const auto& [name, apply] : kOptions) {
        if (name == wanted) {
            apply(Library::Of(state).options);
            return 0;
        }
        // Collected along the way for the error below; a match returns before the list is used.
        choices += fmt::format("{}{}", choices.empty() ? "" : ", ", name);
    }
    throw ArgumentError(fmt::format("'{}' is none of {}", wanted, choices));
}

}  // namespace

int OpenMessages(lua_State* state) {
    return PushModule(state, "pb",
                      {
                          {"load", Load},
                          {"loadfile", LoadFile},
                          {"clear", Clear},
                          {"encode", EncodeTable},
                          {"decode", DecodeData},
                          {"type", DescribeType},
                          {"types", IterateTypes},
                          {"field", DescribeField},
                          {"fields", IterateFields},
                          {"enum", TranslateEnum},
                          {"defaults", Defaults},
                          {"tohex", ToHex},
                          {"option", SetOption},
                      });
}

}  // namespace engine::lua::pb
