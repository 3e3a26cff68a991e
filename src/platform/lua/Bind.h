#pragma once

/// The binding layer: the one header that a file of bindings includes.
///
///     void BindPanel(lua::State& state) {
///         lua::Class<Panel>(state, "Game.Ui.Panel")          // A dotted name makes nested global tables.
///             .Constructor<std::string, int>()               // Game.Ui.Panel("Shop", 2), by make_shared
///             .Constructor([] { return Panel::Blank(); })    // or by any function
///             .Method("Close", &Panel::Close)                // panel:Close()
///             .Method("Open", &Panel::Open).Defaults(true, nullptr)   // for the last two parameters
///             .Method("Move", lua::Pick<Vec2>(&Panel::Move))          // One name twice is an overload;
///             .Method("Move", lua::Pick<float, float>(&Panel::Move))  // the first that fits is called.
///             .Method("Shake", &ShakePanel)                  // any function that takes the object first
///             .Method("Find", [](Panel& panel, int id) {     // Out-arguments: a tuple is several results.
///                 std::string name;
///                 const bool found = panel.Find(id, name);
///                 return std::tuple(found, name);
///             })
///             .Method("__tostring", &Panel::Describe)        // metamethods, by their Lua names
///             .Property("depth", &Panel::depth)              // a field, to read and write
///             .Property("Title", &Panel::Title, &Panel::SetTitle)
///             .ReadOnly("IsOpen", &Panel::IsOpen)            // a getter or a field
///             .WriteOnly("OnClose", &Panel::OnClose)         // a setter or a field
///             .Static("CloseAll", &Panel::CloseAll)          // Game.Ui.Panel.CloseAll()
///             .StaticProperty("theme", &Panel::theme)        // a variable, or a getter and a setter
///             .StaticReadOnly("Count", &Panel::Count)        // a getter or a variable
///             .Constant("MaxDepth", Panel::kMaxDepth);
///
///         lua::Namespace(state, "Game").Static("Quit", &Quit);   // static members without a class
///         lua::Enum<Layer>(state, "Game.Layer", {{"Back", Layer::Back}, {"Front", Layer::Front}});
///         lua::Class<Transform>(state).Method("Wobble", &Wobble);   // adds to a class named elsewhere
///     }
///
/// Inheritance needs no declaration, and the order of registration does not matter: an object has the
/// instance members of every bound class among its dynamic type and its public bases, and fits a parameter of
/// any of those types, bound or not. (A base that objects are returned as needs a virtual destructor.) An
/// object of a class that nobody binds has no members, but scripts can hold it and hand it back. Entries that
/// share a script name share one table.
///
///     C++                                   Lua
///     ------------------------------------  ------------------------------------------------------------
///     bool, integers, float, double         boolean, number; one that does not fit is an error
///     enumerations                          any integer that the underlying type holds
///     string, string_view                   string
///     Bytes, ByteView                       Engine.Bytes (a result is a copy); a string serves as argument
///     span<uint8_t>                         Engine.Bytes, changed in place
///     Ref<T>, T* of an Object               the object or nil; a destroyed argument is an error
///     shared_ptr<T>, unique_ptr<T>          the object or nil; a destroyed asset as argument is an error
///     T&, T, const T& of another class      as an argument the object, never nil. A result that is no
///                                           Object is copied or moved; to share it, return a shared_ptr
///     Vec2, Vec3, Vec4, Quat, Color, Rect   a copy; {x = 1, y = 2} and {1, 2} serve as arguments
///     optional<T>                           a T or nil; may be left out at the end
///     vector, deque, set, span, maps        a table (from 1), copied both ways
///     variant<...>                          the first alternative that fits; monostate is nil
///     Json                                  nested tables and plain values
///     Callback<R(A...)>                     a function or nil; an error in it is logged, and it gives R{}
///     lua::Value                            anything, to keep or call (Value.h); may be left out at the end
///     lua::Argument                         anything, as a place on the Lua stack for the length of the call
///
/// For another type, specialise Converter (Converter.h) in a header that every file which binds it includes.
///
/// Missing, surplus and ill-fitting arguments, and every std::exception that a member throws, become Lua
/// errors that name the member. A lambda may capture up to four references or pointers, and may not be
/// generic.

#include "platform/lua/Class.h"
#include "platform/lua/State.h"
#include "platform/lua/Value.h"
