/*
 * Times Lua code that calls methods and reads properties of bound C++ objects, against a method
 * bound by hand with the Lua C API, and fails a run if the timed code allocates. Replaced global
 * operators and a wrapper around Lua's allocator add to one counter, which Measure compares before
 * and after each timed call. The benchmarks differ only in the object and the statement they hand
 * to Measure.
 */
#include <cstdlib>
#include <new>

#include "platform/lua/Bind.h"
#include "support/Ratios.h"

namespace {

// Covers C++ and Lua memory together. It is not atomic, so nothing may allocate on another thread
// meanwhile.
std::int64_t allocations = 0;

}  // namespace

// Not inlined, or GCC takes these for a mismatched pair.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* block = std::malloc(size))
        return block;
    throw std::bad_alloc();
}

// The blocks come from malloc, so they have to go back through free.
[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace {

using namespace engine;

struct Counter {
    // An exclusive or depends on the earlier value as a sum does, but cannot overflow however many
    // calls are made.
    int Add(int amount) { return count ^= amount; }
    int count = 0;
};

/// Stands for a component: its members come from a base class.
struct SceneCounter : Object, Counter {
    const std::string& Name() const override { return name; }
    // Makes &SceneCounter::Add a pointer to a member of this class. For the inherited method it
    // would be one of Counter.
    int Add(int amount) { return Counter::Add(amount); }
    int Count() const { return count; }
    std::string name;
};

// Has no binding of its own, so a call on it has to be resolved through SceneCounter.
struct DerivedCounter : SceneCounter {};

// Raises a Lua error unless the first argument is a userdata with the "Counter" metatable. The 1
// returned is the number of results.
int AddByHand(lua_State* lua) {
    auto* counter = static_cast<Counter*>(luaL_checkudata(lua, 1, "Counter"));
    lua_pushinteger(lua, counter->Add(static_cast<int>(luaL_checkinteger(lua, 2))));
    return 1;
}

// Leaves the userdata on top of the stack. The object lives inside Lua's own block and needs no
// destructor, so there is no finalizer.
void PushByHand(lua_State* lua) {
    new (lua_newuserdatauv(lua, sizeof(Counter), 0)) Counter;
    luaL_newmetatable(lua, "Counter");
    lua_newtable(lua);
    lua_pushcfunction(lua, AddByHand);
    lua_setfield(lua, -2, "Add");
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
}

struct CountedAllocator {
    static void* Allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize) {
        // A new size of 0 means freeing and is not counted. Resizing a block is.
        allocations += newSize > 0;
        const auto& allocator = *static_cast<CountedAllocator*>(self);
        return allocator.function(allocator.data, block, oldSize, newSize);
    }

    void* data = nullptr;
    lua_Alloc function = nullptr;
};

/// Times a statement about the object `o`, a thousand times per iteration, and fails if it allocates.
void Measure(benchmark::State& timer, const char* global, const std::string& statement) {
    // Declared before the state, so it outlives it: closing the state still frees memory through
    // this allocator.
    CountedAllocator allocator;
    DerivedCounter component;
    const auto state = lua::State::Open();
    lua_State* lua = state->MainThread();
    allocator.function = lua_getallocf(lua, &allocator.data);
    lua_setallocf(lua, CountedAllocator::Allocate, &allocator);

    lua::Class<Counter>(*state, "Counter").Method("Add", &Counter::Add).Property("count", &Counter::count);
    lua::Class<SceneCounter>(*state, "SceneCounter")
        .Method("Add", &SceneCounter::Add)
        .ReadOnly("count", &SceneCounter::Count);
    PushByHand(lua);
    lua_setglobal(lua, "byHand");
    lua::Push(lua, component);
    lua_setglobal(lua, "component");
    lua::Push(lua, std::make_shared<Counter>());
    lua_setglobal(lua, "shared");

    // The object is kept in a local variable, so the loop does not look up a global each time. For
    // "byHand" this gives: local o = byHand return function() for i = 1, 1000 do o:Add(i) end end.
    const std::string chunk = "local o = " + std::string(global) + " return function() for i = 1, 1000 do " +
                              statement + " end end";
    const lua::Value loop = state->RunChunk(AsBytes(chunk), "benchmark").value();
    // An untimed call first, so that whatever is allocated once, on first use, is not counted.
    loop.Call<void>();
    for (auto _ : timer) {
        const std::int64_t before = allocations;
        loop.Call<void>();
        if (allocations != before) {
            timer.SkipWithError("it allocates");
            break;
        }
    }
}

void HandWrittenCall(benchmark::State& timer) {
    Measure(timer, "byHand", "o:Add(i)");
}

void ComponentCall(benchmark::State& timer) {
    Measure(timer, "component", "o:Add(i)");
}

void SharedObjectCall(benchmark::State& timer) {
    Measure(timer, "shared", "o:Add(i)");
}

// Reads through the getter Count, whereas the shared object's property is bound to the data member
// itself.
void ComponentProperty(benchmark::State& timer) {
    Measure(timer, "component", "local _ = o.count");
}

void SharedObjectProperty(benchmark::State& timer) {
    Measure(timer, "shared", "local _ = o.count");
}

BENCHMARK(HandWrittenCall);
BENCHMARK(ComponentCall);
BENCHMARK(SharedObjectCall);
BENCHMARK(ComponentProperty);
BENCHMARK(SharedObjectProperty);

// The property reads are also compared with the hand-written method call.
const bench::Ratio kRatios[] = {
    {"Method of a component", "ComponentCall", "HandWrittenCall", 1.25},
    {"Method of a shared object", "SharedObjectCall", "HandWrittenCall", 1.25},
    {"Property of a component", "ComponentProperty", "HandWrittenCall", 2},
    {"Property of a shared object", "SharedObjectProperty", "HandWrittenCall", 2},
};

}  // namespace
