#include "platform/lua/Value.h"

#include <fmt/core.h>

namespace engine::lua {

struct Value::Slot {
    Slot(lua_State* lua, int index)
        : state(State::Of(lua).weak_from_this()),
          unlocked(State::Of(lua)),
          type(lua_type(lua, index)),
          identity(lua_topointer(lua, index)) {
        lua_pushvalue(lua, index);
        reference = luaL_ref(lua, LUA_REGISTRYINDEX);
    }

    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    ~Slot() {
        if (const std::shared_ptr<State> open = Lock(); open && lua_checkstack(open->MainThread(), 2))
            luaL_unref(open->MainThread(), LUA_REGISTRYINDEX, reference);
    }

    /// The state, unless it has been closed.
    std::shared_ptr<State> Lock() const {
        std::shared_ptr<State> locked = state.lock();
        return locked && !locked->IsClosed() ? locked : nullptr;
    }

    std::weak_ptr<State> state;
    State& unlocked;  // Good for as long as `state` has not expired.
    int type;
    const void* identity;
    int reference;
};

Value::Value(lua_State* lua, int index) {
    if (!lua_isnoneornil(lua, index))
        slot_ = std::make_shared<Slot>(lua, index);
}

bool Value::IsExpired() const {
    return slot_ && !slot_->Lock();
}

int Value::Type() const {
    return slot_ && slot_->Lock() ? slot_->type : LUA_TNIL;
}

bool Value::IsSame(const Value& other) const {
    if (IsNil() || other.IsNil())
        return IsNil() && other.IsNil();
    return slot_->identity && slot_->identity == other.slot_->identity;
}

Value Value::Get(std::string_view key) const {
    Value field;
    if (IsTable() || Type() == LUA_TUSERDATA) {
        With([&](lua_State* lua) {
            lua::Push(lua, key);
            lua_gettable(lua, 1);
            field = Value(lua, -1);
        });
    }
    return field;
}

std::string Value::ToString() const {
    std::string text = "nil";
    With([&](lua_State* lua) { text = Argument{lua, 1}.ToString(); });
    return text;
}

void Value::Push(lua_State* lua) const {
    if (slot_ && slot_->state.lock().get() == &State::Of(lua))
        lua_rawgeti(lua, LUA_REGISTRYINDEX, slot_->reference);
    else
        lua_pushnil(lua);
}

void Value::With(State::Body body) const {
    // Protect keeps the state alive, and it is all on one thread, so there is no need to lock it here too.
    const std::shared_ptr<const Slot> slot = slot_;
    if (slot && !slot->state.expired()) {
        slot->unlocked.Protect([&](lua_State* lua) {
            lua_rawgeti(lua, LUA_REGISTRYINDEX, slot->reference);
            body(lua);
        });
    }
}

void Value::ThrowBadResult(lua_State* lua, const std::string& expected) {
    throw CastError(fmt::format("bad result of a script function (expected {}, got {})", expected,
                                DescribeValue(lua, 1)));
}

}  // namespace engine::lua
