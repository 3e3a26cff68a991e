#include "platform/lua/pb/Encoding.h"

#include <fmt/core.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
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

/// One message within another. The limit is as deep as parsers go by default, and ends the walk of a table
/// that contains itself. An encoding that a metamethod starts goes on counting, since it uses the same stack.
class Nesting {
public:
    explicit Nesting(lua_State* state) {
        if (depth_ > kMaxDepth || !lua_checkstack(state, LUA_MINSTACK))
            throw ArgumentError("the tables are nested too deeply, or one contains itself");
        ++depth_;
    }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting() { --depth_; }

private:
    static constexpr int kMaxDepth = 100;
    static inline thread_local int depth_ = 0;
};

// Roughly the memory that values take. It is counted because a few tables that share their children, or one
// with an endless __index, describe more data than there is room for.
constexpr std::size_t kCostOfValue = 32;
constexpr std::size_t kCostOfField = 16;

/// Its functions read the value on top of the stack and leave it there.
class TableReader {
public:
    explicit TableReader(lua_State* state) : state_(state) {}

    void ReadMessage(Message& message) {
        const proto::Descriptor& type = *message.GetDescriptor();
        RequireTable();
        const Nesting nesting(state_);
        Charge(kCostOfField * type.field_count());
        ForEachField(type, [&](std::string_view name, const Field& field) {
            PushText(state_, name);
            if (lua_gettable(state_, -2) != LUA_TNIL)
                ReadField(message, field);
            lua_pop(state_, 1);
        });
    }

    /// Null before the first field.
    const Field* CurrentField() const { return current_; }

private:
    void ReadField(Message& message, const Field& field) {
        current_ = &field;
        if (const proto::OneofDescriptor* oneof = field.real_containing_oneof()) {
            if (const Field* other = message.GetReflection()->GetOneofFieldDescriptor(message, oneof))
                throw ArgumentError(fmt::format("'{}' of the same oneof is set too", other->name()));
        }
        if (field.is_map())
            ReadMap(message, field);
        else if (field.is_repeated())
            ReadList(message, field);
        else
            ReadValue(message, field);
    }

    void ReadList(Message& message, const Field& field) {
        RequireTable();
        for (lua_Integer i = 1; lua_geti(state_, -1, i) != LUA_TNIL; ++i) {
            ReadValue(message, field);
            lua_pop(state_, 1);
        }
        lua_pop(state_, 1);
    }

    void ReadMap(Message& message, const Field& field) {
        const proto::Descriptor& entryType = *field.message_type();
        RequireTable();
        for (lua_pushnil(state_); lua_next(state_, -2);) {
            const Nesting nesting(state_);
            Charge(kCostOfField * entryType.field_count());
            Message& entry = *message.GetReflection()->AddMessage(&message, &field);
            ReadValue(entry, *entryType.map_value());
            lua_pop(state_, 1);
            ReadValue(entry, *entryType.map_key());
        }
    }

    void ReadValue(Message& message, const Field& field) {
        current_ = &field;
        Charge(kCostOfValue);
        const Reflection& reflection = *message.GetReflection();
        const auto store = [&](auto set, auto add, auto value) {
            (reflection.*(field.is_repeated() ? add : set))(&message, &field, std::move(value));
        };
        switch (field.cpp_type()) {
            case Field::CPPTYPE_INT32:
                return store(&Reflection::SetInt32, &Reflection::AddInt32, To<std::int32_t>(state_, -1));
            case Field::CPPTYPE_INT64:
                return store(&Reflection::SetInt64, &Reflection::AddInt64, To<std::int64_t>(state_, -1));
            case Field::CPPTYPE_UINT32:
                return store(&Reflection::SetUInt32, &Reflection::AddUInt32, To<std::uint32_t>(state_, -1));
            case Field::CPPTYPE_UINT64:
                return store(&Reflection::SetUInt64, &Reflection::AddUInt64, To<std::uint64_t>(state_, -1));
            case Field::CPPTYPE_FLOAT:
                return store(&Reflection::SetFloat, &Reflection::AddFloat, To<float>(state_, -1));
            case Field::CPPTYPE_DOUBLE:
                return store(&Reflection::SetDouble, &Reflection::AddDouble, To<double>(state_, -1));
            case Field::CPPTYPE_BOOL:
                return store(&Reflection::SetBool, &Reflection::AddBool, To<bool>(state_, -1));
            case Field::CPPTYPE_ENUM:
                return store(&Reflection::SetEnumValue, &Reflection::AddEnumValue, ReadEnum(field));
            case Field::CPPTYPE_STRING:
                return store(&Reflection::SetString, &Reflection::AddString, ReadString(field));
            case Field::CPPTYPE_MESSAGE:
                return ReadMessage(field.is_repeated() ? *reflection.AddMessage(&message, &field)
                                                       : *reflection.MutableMessage(&message, &field));
        }
    }

    int ReadEnum(const Field& field) {
        const proto::EnumDescriptor& type = *field.enum_type();
        if (lua_type(state_, -1) == LUA_TSTRING) {
            const std::string name(ToText(state_, -1));
            if (const proto::EnumValueDescriptor* value = type.FindValueByName(name))
                return value->number();
            throw ArgumentError(fmt::format("{} has no value '{}'", type.full_name(), name));
        }
        const int number = To<std::int32_t>(state_, -1);
        if (!IsProto3(field) && !type.FindValueByNumber(number))
            throw ArgumentError(fmt::format("{} has no value {}", type.full_name(), number));
        return number;
    }

    std::string ReadString(const Field& field) {
        const std::string_view data = ToData(state_, -1);
        Charge(data.size());
        // A peer's parser would refuse the whole message.
        if (field.type() == Field::TYPE_STRING && IsProto3(field) &&
            !proto::internal::IsStructurallyValidUTF8(data.data(), static_cast<int>(data.size())))
            throw ArgumentError("the text is not UTF-8");
        return std::string(data);
    }

    void RequireTable() const {
        if (!lua_istable(state_, -1))
            ThrowWrongType(state_, -1, "table");
    }

    void Charge(std::size_t cost) {
        spent_ += cost;
        if (spent_ > kMaxDataSize)
            throw ArgumentError("the message is too large");
    }

    lua_State* state_;
    const Field* current_ = nullptr;
    std::size_t spent_ = 0;
};

}  // namespace

std::string Encode(lua_State* state, int index, Message& message) {
    TableReader reader(state);
    try {
        lua_pushvalue(state, index);
        reader.ReadMessage(message);
        lua_pop(state, 1);
    } catch (const ArgumentError& error) {
        if (!reader.CurrentField())
            throw;
        throw ArgumentError(fmt::format("field {}: {}", reader.CurrentField()->full_name(), error.what()));
    }

    const proto::LogSilencer silence;
    std::string bytes;
    {
        proto::io::StringOutputStream sink(&bytes);
        proto::io::CodedOutputStream output(&sink);
        // Sorts maps, so that equal tables give equal bytes.
        output.SetSerializationDeterministic(true);
        message.SerializePartialToCodedStream(&output);
    }
    return bytes;
}

}  // namespace engine::lua::pb
