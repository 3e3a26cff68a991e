#include "bindings/Bind.h"
#include "bindings/core/CoreBindings.h"
#include "core/tools/ByteTools.h"

namespace bindings {

using engine::ByteView;
using QXGAME::QXBoard::ByteTools;

// A Lua number has no width, so the first overload that its value fits decides how many bytes it takes. The
// widths that an earlier one always covers are left out.
void BindByteTools(lua::State& state) {
    lua::Namespace(state, "QXByteTools")
        .Static("GetBigEndian", &ByteTools::GetBigEndian<std::int32_t>)
        .Static("GetBigEndian", &ByteTools::GetBigEndian<std::uint32_t>)
        .Static("GetBigEndian", &ByteTools::GetBigEndian<std::int64_t>)
        .Static("GetBigEndian", &ByteTools::GetBigEndian<double>)
        .Static("GetLittleEndian", &ByteTools::GetLittleEndian<std::int64_t>)
        .Static("GetLittleEndian", &ByteTools::GetLittleEndian<double>)
        .Static("ToHex", lua::Pick<std::uint8_t>(&ByteTools::ToHex))
        .Static("ToHex", lua::Pick<ByteView>(&ByteTools::ToHex))
        .Static("ToHex", lua::Pick<ByteView, std::string_view>(&ByteTools::ToHex))
        .Static("ToHex", lua::Pick<ByteView, int, int>(&ByteTools::ToHex))
        .Static("ToStr", lua::Pick<ByteView>(&ByteTools::ToStr))
        .Static("ToStr", lua::Pick<ByteView, int, int>(&ByteTools::ToStr))
        .Static("Utf8ToStr", lua::Pick<ByteView>(&ByteTools::Utf8ToStr))
        .Static("Utf8ToStr", lua::Pick<ByteView, int, int>(&ByteTools::Utf8ToStr))
        .Static("WriteTo", &ByteTools::WriteTo<std::uint8_t>)
        .Static("WriteTo", &ByteTools::WriteTo<std::int16_t>)
        .Static("WriteTo", &ByteTools::WriteTo<std::uint16_t>)
        .Static("WriteTo", &ByteTools::WriteTo<std::int32_t>)
        .Static("WriteTo", &ByteTools::WriteTo<std::uint32_t>)
        .Static("WriteTo", &ByteTools::WriteTo<std::int64_t>);
}

}  // namespace bindings
