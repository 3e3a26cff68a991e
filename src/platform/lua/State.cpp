#include "platform/lua/State.h"

#include <cstdlib>
#include <new>

#include <lua.hpp>

#include "platform/base/Log.h"
#include "platform/base/ScopeExit.h"
#include "platform/base/Strings.h"
#include "platform/lua/Libraries.h"
#include "platform/lua/Registry.h"
#include "platform/lua/Value.h"

namespace engine::lua {
namespace {

/// Lua limits nested calls per thread, which does not bound callbacks that are raised from coroutines.
constexpr std::uintptr_t kNativeStackLimit = std::uintptr_t{3} << 20;

/// Where on the native stack the calls into Lua that are running began, in whichever state.
std::uintptr_t outermostFrame = 0;

int AddTraceback(lua_State* lua) {
    luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
    return 1;
}

/// Pushes the chunk as a function. Only source text loads, as with `load`, `loadfile` and `dofile`: Lua runs
/// compiled code unchecked. Every refusal names the module.
void Load(lua_State* lua, ByteView chunk, const std::string& name) {
    const std::string_view source = WithoutByteOrderMark(AsText(chunk));
    if (luaL_loadbufferx(lua, source.data(), source.size(), ("@" + name).c_str(), "t") == LUA_OK)
        return;
    const std::string_view message = Converter<std::string_view>::Read(lua, -1).value_or("");
    if (!message.starts_with(name + ":")) {
        lua_pushfstring(lua, "%s: %s", name.c_str(), lua_tostring(lua, -1));
        lua_replace(lua, -2);
    }
    lua_error(lua);
}

}  // namespace

std::shared_ptr<State> State::Open(Loader loader) {
    std::shared_ptr<State> state(new State(std::move(loader)));
    OpenLibraries(state->lua_, SearchModule);
    BindByteArray(*state);
    return state;
}

State::State(Loader loader) : loader_(std::move(loader)), lua_(lua_newstate(Allocate, this)) {
    if (!lua_)
        throw std::bad_alloc();
    *static_cast<State**>(lua_getextraspace(lua_)) = this;
    lua_setwarnf(lua_, Warn, this);
    registry_ = std::make_unique<Registry>(lua_);
}

State::~State() {
    closed_ = true;
    lua_close(lua_);
}

State& State::Of(lua_State* lua) {
    return **static_cast<State**>(lua_getextraspace(lua));
}

std::optional<Value> State::RunChunk(ByteView chunk, const std::string& name) {
    std::optional<Value> result;
    Protect([&](lua_State* lua) {
        Load(lua, chunk, name);
        lua_call(lua, 0, 1);
        result.emplace(lua, -1);
    });
    return result;
}

std::optional<Value> State::RunModule(const std::string& module) {
    if (const std::optional<Bytes> chunk = loader_ ? loader_(module) : std::nullopt)
        return RunChunk(*chunk, module);
    LogError("module '" + module + "' not found");
    return std::nullopt;
}

Value State::Global(std::string_view path) {
    Value value;
    Protect([&](lua_State* lua) {
        lua_pushglobaltable(lua);
        for (const std::string_view key : Split(path, '.')) {
            if (!lua_istable(lua, 1) && !LayoutOf(lua, 1))
                return;
            Push(lua, key);
            lua_gettable(lua, 1);
            lua_replace(lua, 1);
        }
        value = Value(lua, 1);
    });
    return value;
}

bool State::Protect(Body body) {
    if (closed_)
        return false;
    const std::shared_ptr<State> running = shared_from_this();

    const auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    const std::uintptr_t outerFrame = std::exchange(outermostFrame, outermostFrame ? outermostFrame : frame);
    const Body* outerBody = std::exchange(pendingBody_, &body);
    const int top = lua_gettop(lua_);
    const ScopeExit restore([&] {
        outermostFrame = outerFrame;
        pendingBody_ = outerBody;
        lua_settop(lua_, top);
    });
    if (outermostFrame - frame > kNativeStackLimit || !lua_checkstack(lua_, 2)) {
        LogError("stack overflow in a call into Lua");
        return false;
    }

    lua_pushcfunction(lua_, AddTraceback);
    lua_pushcfunction(lua_, RunBody);
    if (lua_pcall(lua_, 0, 0, top + 1) == LUA_OK)
        return true;
    LogError(Converter<std::string_view>::Read(lua_, -1).value_or("unknown error in Lua"));
    return false;
}

int State::RunBody(lua_State* lua) {
    // The body is no argument, since a script can get hold of this function through the debug library.
    const Body* body = std::exchange(Of(lua).pendingBody_, nullptr);
    lua_settop(lua, 0);
    try {
        if (body)
            (*body)(lua);
        return 0;
    } catch (const std::exception& error) {
        lua_settop(lua, 0);
        return luaL_error(lua, "%s", error.what());
    }
}

int State::SearchModule(lua_State* lua) {
    const std::string module = luaL_checkstring(lua, 1);
    const Loader& loader = Of(lua).loader_;
    std::optional<Bytes> chunk;
    try {
        if (loader)
            chunk = loader(module);
    } catch (const std::exception& error) {
        return luaL_error(lua, "error loading module '%s': %s", module.c_str(), error.what());
    }
    if (!chunk) {
        lua_pushfstring(lua, "no script '%s'", module.c_str());
        return 1;
    }
    Load(lua, *chunk, module);
    return 1;
}

void* State::Allocate(void* state, void* block, std::size_t oldSize, std::size_t newSize) {
    std::size_t& allocated = static_cast<State*>(state)->allocated_;
    const std::size_t others = allocated - (block ? oldSize : 0);
    if (newSize == 0) {
        std::free(block);
        allocated = others;
        return nullptr;
    }
    void* resized = newSize <= kMemoryLimit - others ? std::realloc(block, newSize) : nullptr;
    if (resized)
        allocated = others + newSize;
    return resized;
}

// Lua also reports an error in a finaliser this way, as "error in __gc (<module>:<line>: <message>)". That is
// a script's error like any other, so it is logged as one.
void State::Warn(void* state, const char* piece, int continued) {
    std::string& warning = static_cast<State*>(state)->warning_;
    warning += piece;
    if (continued)
        return;
    if (warning.starts_with("error in "))
        LogError(warning);
    else if (!warning.starts_with('@'))
        LogWarning(warning);
    warning.clear();
}

}  // namespace engine::lua
