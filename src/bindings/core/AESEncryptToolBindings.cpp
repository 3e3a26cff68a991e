#include "bindings/OrNothing.h"
#include "bindings/core/CoreBindings.h"
#include "core/crypto/AESEncryptTool.h"

namespace bindings {

// A string takes the text form; the byte form needs an Engine.Bytes. For nil, a script gets the tool's own
// message.
void BindAESEncryptTool(lua::State& state) {
    constexpr auto kOnText = lua::Pick<std::string_view, std::string_view>;
    constexpr auto kOnBytes = lua::Pick<engine::ByteView, std::string_view>;
    lua::Namespace(state, "QXAESEncryptTool")
        .Static("Decrypt", NilAsEmpty(kOnText(&AESEncryptTool::Decrypt)))
        .Static("Decrypt", NilAsEmpty(kOnBytes(&AESEncryptTool::Decrypt)))
        .Static("DecryptBytes_AesECB", NilAsEmpty(&AESEncryptTool::DecryptBytes_AesECB))
        .Static("Encrypt", NilAsEmpty(kOnText(&AESEncryptTool::Encrypt)))
        .Static("Encrypt", NilAsEmpty(kOnBytes(&AESEncryptTool::Encrypt)))
        .Static("EncryptString_AesECB", NilAsEmpty(&AESEncryptTool::EncryptString_AesECB));
}

}  // namespace bindings
