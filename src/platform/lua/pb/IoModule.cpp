#include <cstdio>

#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/lua/pb/Data.h"
#include "platform/lua/pb/Functions.h"
#include "platform/lua/pb/Modules.h"

namespace engine::lua::pb {
namespace {

/// As in Lua's own io library, a failure of the system gives nil and a message.
template <lua_CFunction Body>
int ReturningFailure(lua_State* state) {
    try {
        return Body(state);
    } catch (const IoError& error) {
        lua_pushnil(state);
        lua_pushstring(state, error.what());
        return 2;
    }
}

/// read(path): the bytes of the file.
int Read(lua_State* state) {
    PushText(state, AsText(ReadFile(std::string(ToText(state, 1)))));
    return 1;
}

/// write(data...): writes to standard output.
int Write(lua_State* state) {
    const std::string data = JoinData(state, 1);
    if (std::fwrite(data.data(), 1, data.size(), stdout) != data.size() || std::fflush(stdout) != 0)
        throw IoError("cannot write to standard output");
    Push(state, true);
    return 1;
}

/// dump(path, data...): replaces the file.
int Dump(lua_State* state) {
    WriteFileAtomically(std::string(ToText(state, 1)), AsBytes(JoinData(state, 2)));
    Push(state, true);
    return 1;
}

}  // namespace

int OpenIo(lua_State* state) {
    return PushModule(state, "pb.io",
                      {{"read", ReturningFailure<Read>},
                       {"write", ReturningFailure<Write>},
                       {"dump", ReturningFailure<Dump>}});
}

}  // namespace engine::lua::pb
