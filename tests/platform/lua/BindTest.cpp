/*
 * Binds a small family of C++ types to Lua and drives them from scripts, covering members,
 * conversions, error messages, callbacks, the debug library and closing a state. The BindTest
 * fixture registers the types and sets the globals node and leaf; its tests add functions to the
 * table Host and run chunks whose assertions fail the test. ErrorOf yields the message of a
 * failing chunk, and Eval reads a result back. The last test opens a state of its own, because it
 * closes it from within a script.
 */
#include <map>

#include <gmock/gmock.h>

#include "platform/base/Asset.h"
#include "platform/base/Event.h"
#include "platform/base/Json.h"
#include "platform/base/OrderedMap.h"
#include "platform/lua/Bind.h"
#include "support/Logs.h"
#include "support/scripts/Scripts.h"

namespace {

using namespace engine;

// Not bound by the fixture. One test binds it later to show that a base can be added after the
// classes derived from it.
struct Tagged {
    virtual ~Tagged() = default;
    int tag = 7;
};

// Makes MarkDestroyed public, so a test can destroy the object for scripts while the C++ object
// still exists. The two Add overloads also differ in being noexcept and const, which binding has
// to accept.
struct Node : Object {
    using Object::MarkDestroyed;
    const std::string& Name() const override { return name; }
    int Add(int a) noexcept { return depth + a; }
    std::string Add(const std::string& a, bool twice) const { return name + a + (twice ? a : ""); }

    std::string name = "node";
    int depth = 1;
    Ref<Node> next;
    Callback<int(int)> hook;
};

// With a virtual base, no fixed offset leads from Tagged to Leaf, so conversions between them
// depend on the real object.
struct Leaf : virtual Tagged, Node {};
// Has no binding of its own: scripts must see it as its nearest bound class, Tree.Leaf.
struct UnboundLeaf : Leaf {};

// Unbound as well, so its error messages speak of Asset.
struct Picture : Asset {
    Picture() : Asset("picture") {}
};

struct Record {
    std::optional<std::string> text;
    Vec2 size{0};
};

enum class Side { Left, Right };

class BindTest : public test::Scripts {
protected:
    // Leaf is registered before its base Node, so the order of registration must not matter.
    // Defaults(false) belongs to the Add before it and fills the omitted bool, which is why
    // Add("x") gives "nodex". Pick chooses an overload by its parameter types.
    BindTest() {
        lua::Class<Leaf>(State(), "Tree.Leaf").Method("IsLeaf", [](Leaf&) { return true; });
        lua::Class<Node>(State(), "Tree.Node")
            .Method("Add", lua::Pick<int>(&Node::Add))
            .Method("Add", lua::Pick<const std::string&, bool>(&Node::Add))
            .Defaults(false)
            .Method("Split",
                    [](Node& node, std::uint8_t by) { return std::tuple(node.depth / by, node.name); })
            .Property("depth", &Node::depth)
            .Property("next", &Node::next)
            .Property("hook", &Node::hook)
            .WriteOnly("secret", &Node::name)
            .ReadOnly("name", &Node::Name)
            .StaticProperty("count", &count_)
            .Constant("Limit", 9);
        lua::Class<Record>(State(), "Record")
            .Constructor<>()
            .Property("text", &Record::text)
            .Property("size", &Record::size);
        lua::Class<Vec2>(State(), "Vec2").Property("x", &Vec2::x).Property("y", &Vec2::y);
        lua::Class<Asset>(State(), "Asset").ReadOnly("name", &Asset::Name);
        lua::Enum<Side>(State(), "Tree.Side", {{"Left", Side::Left}, {"Right", Side::Right}});
        SetGlobal("node", Ref<Node>(node_));
        // Handed over as a Node, so Leaf's members can be found through the object's real type
        // alone.
        SetGlobal("leaf", Ref<Node>(leaf_));
    }

    template <class T>
    void BindEcho(const char* name) {
        // Takes a value from Lua and returns it, so one call tests the conversion in both
        // directions.
        Host().Static(name, [](T value) { return value; });
    }

    lua::Namespace Host() { return {State(), "Host"}; }

    Node node_;
    UnboundLeaf leaf_;
    // Bound by address: scripts that set Tree.Node.count change this field.
    int count_ = 3;
};

TEST_F(BindTest, ReachesMembersOfEveryKind) {
    // A table with positions and names, {3, y = 4}, fills a Vec2. Reading record.size gives a
    // copy, so setting x to 100 on it leaves 3 in the record. Tree.Side can be walked with pairs,
    // while the raw next finds it empty. The text keeps its null byte.
    Run(R"(
        assert(node:Add(2) == 3 and node:Add("x") == "nodex" and node:Add("x", true) == "nodexx")
        node.depth = 8
        local half, name = node:Split(2)
        assert(half == 4 and name == "node")
        node.secret = "other"
        assert(node.name == "other" and node.unknown == nil)
        Tree.Node.count = Tree.Node.count + Tree.Node.Limit + Tree.Side.Right
        local sides = {}
        for name, value in pairs(Tree.Side) do sides[#sides + 1] = name .. value end
        table.sort(sides)
        assert(table.concat(sides, " ") == "Left0 Right1" and next(Tree.Side) == nil)
        local record = Record()
        assert(record.text == nil)
        record.text, record.size = "a\0b", {3, y = 4}
        record.size.x = 100
        assert(record.text == "a\0b" and record.size.x == 3 and record.size.y == 4)
    )");
    // 3 from the field, 9 from Limit and 1 from Side.Right.
    EXPECT_EQ(count_, 13);
}

TEST_F(BindTest, AnObjectIsOneValueWithTheMembersOfAllItsBases) {
    lua::Class<Tagged>(State()).Property("tag", &Tagged::tag);
    const auto record = std::make_shared<Record>();
    // Returns the same object twice; rawequal demands one Lua value for it, not two that compare
    // equal. The lambda captures by reference and holds no share of its own.
    Host().Static("Record", [&] { return record; });
    Run(R"(
        assert(leaf:IsLeaf() and leaf:Add(1) == 2 and leaf.tag == 7 and node.IsLeaf == nil)
        node.next = leaf
        assert(({[leaf] = true})[node.next] and tostring(leaf) == "Tree.Leaf: node")
        assert(rawequal(Host.Record(), Host.Record()))
        collectgarbage()
    )");
    // The collected Lua value has given up its share, so the local pointer is the sole owner.
    EXPECT_EQ(record.use_count(), 1);
}

TEST_F(BindTest, ConvertsBothWays) {
    BindEcho<std::int64_t>("Long");
    BindEcho<std::vector<std::vector<int>>>("Rows");
    BindEcho<OrderedMap<std::string, Ref<Node>>>("Nodes");
    // Either must tell 1 from "1", though Lua itself converts freely between numbers and strings.
    BindEcho<std::variant<std::monostate, int, std::string>>("Either");
    BindEcho<lua::Value>("Any");
    BindEcho<Bytes>("Bytes");
    BindEcho<Json>("Json");
    // Fill receives a view of the script's buffer and not a copy, so its 'X' shows up in the
    // script.
    Host().Static("Text", &WriteJson).Static("Fill", [](std::span<std::uint8_t> bytes) { bytes[0] = 'X'; });
    Host().Static("Size",
                  [](ByteView bytes, std::span<const int> more) { return bytes.size() + more.size(); });
    // Bytes are indexed from 1: "abc" becomes 'X', 98 for 'b', and 0. In JSON the number key 3
    // turns into "3", an empty table into an object, and cjson's null into null. Host.Any() shows
    // that a missing argument counts as nil.
    Run(R"(
        assert(Host.Long(math.mininteger) == math.mininteger and math.type(Host.Long(2.0)) == "integer")
        assert(Host.Rows({{1}, {2, 3}})[2][2] == 3 and Host.Nodes({a = leaf}).a == leaf)
        assert(Host.Either(nil) == nil and Host.Either(1) == 1 and Host.Either("1") == "1")
        assert(Host.Any(print) == print and Host.Any() == nil and Host.Size("abc", {1}) == 4)
        local bytes = Host.Bytes("abc")
        Host.Fill(bytes)
        bytes[3] = 0
        assert(#bytes == 3 and bytes[2] == 98 and bytes:ToString() == "Xb\0" and #Engine.Bytes(5) == 5)
        assert(Host.Json({a = {1, 2.5, "x", true}}).a[2] == 2.5)
        assert(Host.Text({b = {1, 2}, a = {}, [3] = require("cjson").null}) == '{"3":null,"a":{},"b":[1,2]}')
    )");
}

TEST_F(BindTest, AMistakeIsAnErrorThatNamesTheMember) {
    const auto picture = std::make_shared<Picture>();
    SetGlobal("picture", picture);
    // Both objects are destroyed for scripts before the cases run, while their memory stays valid,
    // so touching them must give an error.
    picture->MarkDestroyed();
    leaf_.MarkDestroyed();
    BindEcho<float>("Float");
    BindEcho<Json>("Json");
    BindEcho<std::vector<int>>("List");
    Host().Static("Throw", [] { throw IoError("disk full"); });
    // Float and double look alike to a script, so the message lists "(number)" once for the two.
    Host().Static("Twice", [](float) {}).Static("Twice", [](double) {}).Static("Twice", [](double, bool) {});

    // Pairs of code and a part of its message. "test:1" is the chunk's name and line. 0/0 is not a
    // number and fits no integer, 256 is one above a byte, and 1e39 exceeds a float. A wrong '.'
    // or ':' gets a hint of its own.
    const std::pair<const char*, const char*> cases[] = {
        {"node:Split('2')", "Tree.Node.Split: bad argument #1 (expected integer from 0 to 255, got string)"},
        {"node:Split(256)", "got number 256"},
        {"node:Split(1.5)", "got number 1.5"},
        {"node:Split(0/0)", "Tree.Node.Split: bad argument #1"},
        {"node:Split()", "got no value"},
        {"node:Split(1, 2)", "Tree.Node.Split: bad arguments"},
        {"node.Split(1)", "Tree.Node.Split: bad object (expected Node, got number 1)"},
        {"node.Split(io.stdout, 1)", "bad object"},
        {"node.Split(Record(), 1)", "got Record"},
        {"node:Add(nil)", "or (string, boolean), got (nil)"},
        {"leaf:Add(1)", "got destroyed Tree.Leaf"},
        {"node.next = leaf", "test:1: cannot assign destroyed Tree.Leaf to Tree.Node.next (expected Node)"},
        {"node.depth = 'deep'", "cannot assign string to Tree.Node.depth (expected integer"},
        {"Tree.Node.count = {}", "cannot assign table to Tree.Node.count (expected integer"},
        {"Tree.Side.Left = 5", "Tree.Side.Left is read only"},
        {"pairs(Tree.Side)(1)", "bad argument #1 to '?' (table expected, got number)"},
        {"Host:Float(1)", "Host.Float: bad arguments (expected (number), got (table, number 1)); a static "
                          "function is called with '.'"},
        {"Tree.Node:Split(1)",
         "bad object (expected Node, got table); a method is called on an object, with ':'"},
        {"Host.Twice('x')",
         "Host.Twice: bad arguments (expected (number) or (number, boolean), got (string))"},
        {"return picture.name", "Asset.name: bad object"},
        {"return node.secret", "Tree.Node.secret is write only"},
        {"node.name = 'x'", "Tree.Node.name is read only"},
        {"node.other = 1", "Tree.Node has no property 'other'"},
        {"Tree.Node.Limit = 1", "Tree.Node.Limit is read only"},
        {"Tree.Node()", "Tree.Node has no constructor"},
        {"Host.Float(1e39)", "Host.Float: bad argument #1"},
        {"Host.List({1, 'x'})", "expected list of integer"},
        {"Host.Throw()", "test:1: Host.Throw: disk full"},
        {"local t = {} t[1] = t Host.Json(t)", "contains itself"},
        {"return Engine.Bytes(2)[3]", "index 3 is outside 1 to 2"},
        {"Engine.Bytes(1 << 40)", "more than the limit"},
        {"return ('x'):rep(2000000000)", "not enough memory"},
    };
    // The cases share one state, so it must remain usable after each error, including running out
    // of memory.
    for (const auto& [code, message] : cases)
        EXPECT_THAT(ErrorOf(code), testing::HasSubstr(message)) << code;
}

TEST_F(BindTest, CallbacksCompareByFunctionAndOutliveTheirCoroutine) {
    Event<int> event;
    // Both functions receive a fresh Callback for the same Lua function, so Remove works only if
    // equality goes by that function.
    Host()
        .Static("Add", [&](Callback<void(int)> listener) { event.Add(listener); })
        .Static("Remove", [&](Callback<void(int)> listener) { event.Remove(listener); });
    node_.hook = [](int value) { return value + 1; };
    // The listeners are added inside a coroutine that has ended and may be collected before the
    // event is raised, so they must not depend on its thread. Reading node.hook gives back the
    // very function that was assigned.
    Run(R"(
        assert(node.hook(1) == 2)
        sum = 0
        local function add(n) sum = sum + n end
        coroutine.wrap(function()
            Host.Add(add) Host.Add(add) Host.Add(function() error("broken") end)
            node.hook = add
        end)()
        Host.Remove(add)
        assert(node.hook == add)
        collectgarbage()
    )");
    event.Raise(5);
    // Added twice and removed once, add runs a single time with 5. The broken listener is logged
    // without reaching Raise's caller.
    EXPECT_EQ(Eval<int>("sum"), 5);
    EXPECT_EQ(test::TakeErrors("test:6: broken\nstack traceback:"), 1);
}

TEST_F(BindTest, AnErrorInAFinaliserIsLoggedAsAnError) {
    // Lua reports an error in a finaliser through the same channel as warn, so the two have to be
    // told apart. "@on" is a control message that must not be logged as text, and the two pieces
    // "low " and "water" form one warning.
    Run(R"(
        warn("@on")
        warn("low ", "water")
        setmetatable({}, {__gc = function() error("leaked") end})
        collectgarbage()
    )");
    EXPECT_EQ(test::TakeErrors("error in __gc (test:4: leaked)"), 1);
    EXPECT_EQ(test::TakeWarnings("low water"), 1);
}

TEST_F(BindTest, RunawayCallbacksEndInALoggedError) {
    // Takes the script's function through C++ and back into Lua, so each level uses the native
    // stack too, where an overflow would end the process.
    Host().Static("Call", [](const Action& action) { action(); });
    Run(R"(
        local function again() Host.Call(again) end
        again()

        -- Each round nests fewer coroutines than Lua allows, and starts anew from the main thread.
        local function dive(left)
            if left == 0 then Host.Call(function() dive(100) end) else pcall(coroutine.wrap(dive), left - 1) end
        end
        dive(100)
    )");
    // How many levels report the overflow is left open; that the test gets here at all shows that
    // the stack held.
    EXPECT_GE(test::TakeErrors("stack overflow"), 1);
}

TEST_F(BindTest, TheDebugLibraryAndFinalisersCannotCorruptObjects) {
    // Another type's metatable would make file functions treat the node as a file, and a changed
    // upvalue would make Add call through a wrong value. Neither call may take effect, while
    // setlocal on the script's own variable still works.
    Run(R"(
        debug.setmetatable(node, getmetatable(io.stdout))
        debug.setupvalue(node.Add, 1, 0)
        assert(not getmetatable(node) and not debug.getmetatable(node) and node:Add(1) == 2)
        local mine = 1
        debug.setlocal(1, 1, 2)
        assert(mine == 2)

        setmetatable({record = Record()}, {__gc = function(self) revived = self.record end})
        collectgarbage()
    )");
    // The finaliser brings the record back after its own cleanup was due in the same collection.
    // The script then holds a value whose object is gone, and using it must give an error.
    EXPECT_THAT(ErrorOf("return revived.text"), testing::HasSubstr("destroyed Record"));
}

// A hook saw the native functions that Lua calls itself, such as the one that frees a string buffer, which
// freed whatever it was given.
TEST_F(BindTest, TheDebugLibraryTellsNoFunctionOfANativeFrame) {
    // Level 2 is the function that set off the hook. The long string makes Lua use a buffer of its
    // own, and the count of at least 3 proves that native frames were seen. Functions written in
    // Lua, and those passed directly such as print, are still told.
    Run(R"(
        local native = 0
        debug.sethook(function()
            local info = debug.getinfo(2, "fS")
            if info.what == "C" then
                native = native + 1
                assert(info.func == nil and debug.getinfo(coroutine.running(), 2, "f").func == nil)
            end
        end, "c")
        local _ = ("x"):rep(100000) .. node:Add(1)
        debug.sethook()
        assert(native >= 3 and debug.getinfo(1, "f").func and debug.getinfo(print).func == print, native)
    )");
}

TEST(StateTest, ClosingFromInsideLetsTheFunctionFinishAndExpiresTheRest) {
    std::shared_ptr<lua::State> state = lua::State::Open();
    const std::weak_ptr<lua::State> watched = state;
    std::vector<Callback<int()>> kept;
    lua::Namespace(*state, "Host")
        .Static("Keep", [&](Callback<int()> callback) { kept.push_back(callback); })
        .Static("Close", [&] { std::exchange(state, nullptr)->Close(); });
    // The second Keep runs first and supplies kept.front(). The finaliser of "last" adds its
    // callback during the shutdown, and the function itself adds another after Close, which makes
    // three.
    state->RunChunk(AsBytes(R"(
        last = setmetatable({}, {__gc = function() Host.Keep(function() return 3 end) pcall(Engine.Bytes, 1) end})
        Host.Keep(function() Host.Close() Host.Keep(function() return 2 end) collectgarbage() return 1 end)
    )"),
                    "test");

    // Calls a copy, because Keep grows the vector during the call and could move the element being
    // run.
    EXPECT_EQ(Callback<int()>(kept.front())(), 1);
    EXPECT_TRUE(watched.expired());
    ASSERT_EQ(kept.size(), 3u);
    for (const auto& callback : kept) {
        EXPECT_TRUE(callback.IsExpired());
        // An expired callback gives the default value 0 instead of throwing.
        EXPECT_EQ(callback(), 0);
    }
}

}  // namespace
