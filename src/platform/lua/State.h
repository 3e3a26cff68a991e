#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Bytes.h"

struct lua_State;

namespace engine::lua {

class Registry;
class Value;

/// One Lua state, with the standard libraries, the native modules and `Engine.Bytes`. Main thread only.
///
/// Every call into the state keeps it alive, so its owner may close and drop it at any time, even from inside
/// one of its functions. Every error in a script is logged with its module, its line and a traceback.
class State : public std::enable_shared_from_this<State> {
public:
    /// Gives the chunk of a module, or nothing when there is no such module.
    using Loader = std::function<std::optional<Bytes>(const std::string& module)>;

    /// Refers to a function that takes the lua_State, for the length of one call.
    class Body {
    public:
        template <class F>
        Body(const F& function)
            : function_(&function),
              call_([](const void* erased, lua_State* lua) { (*static_cast<const F*>(erased))(lua); }) {}

        void operator()(lua_State* lua) const { call_(function_, lua); }

    private:
        const void* function_;
        void (*call_)(const void*, lua_State*);
    };

    /// What the state may allocate, all its threads together. Beyond it a script gets Lua's "not enough
    /// memory", before the system ends the process.
    static constexpr std::size_t kMemoryLimit = std::size_t{1} << 30;

    /// `require` finds the native modules, then those of the loader, and nothing else.
    static std::shared_ptr<State> Open(Loader loader = {});

    /// The state that a thread belongs to.
    static State& Of(lua_State* lua);

    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State();

    /// From now on nothing enters the state, and its values and callbacks are expired. Functions that are
    /// running go on to their end; the memory is freed with the last pointer to the state.
    void Close() { closed_ = true; }
    bool IsClosed() const { return closed_; }

    /// Runs a chunk and gives its first result, or nothing when it failed.
    std::optional<Value> RunChunk(ByteView chunk, const std::string& name);

    /// Runs a module of the loader, whether or not it has run before. A missing one is an error like any
    /// other. What the loader throws reaches the caller.
    std::optional<Value> RunModule(const std::string& module);

    /// The value at a dotted path from the globals; nil where the path breaks off.
    Value Global(std::string_view path);

    /// Runs C API code on the main thread, with an empty stack. Errors of Lua and of C++ are logged and give
    /// false, as does a closed state.
    bool Protect(Body body);

    lua_State* MainThread() const { return lua_; }

    /// What has been bound (Registry.h).
    Registry& Classes() const { return *registry_; }

private:
    explicit State(Loader loader);

    static void* Allocate(void* state, void* block, std::size_t oldSize, std::size_t newSize);
    static void Warn(void* state, const char* piece, int continued);
    static int RunBody(lua_State* lua);
    static int SearchModule(lua_State* lua);

    Loader loader_;
    std::size_t allocated_ = 0;
    lua_State* lua_ = nullptr;
    std::unique_ptr<Registry> registry_;
    bool closed_ = false;
    const Body* pendingBody_ = nullptr;
    std::string warning_;
};

}  // namespace engine::lua
