#include "bindings/Bind.h"
#include "bindings/core/CoreBindings.h"
#include "core/crypto/AESEncryptTool.h"

namespace bindings {
namespace {

/// Passes nil on as empty, so that a script gets the tool's own message for it.
template <class Data, class Result, Result (*kOperation)(Data, std::string_view)>
Result NilAsEmpty(std::optional<Data> data, std::optional<std::string_view> key) {
    return kOperation(data.value_or(Data()), key.value_or(""));
}

template <std::string (*kOperation)(std::string_view, std::string_view)>
constexpr auto kOnText = &NilAsEmpty<std::string_view, std::string, kOperation>;

template <engine::Bytes (*kOperation)(engine::ByteView, std::string_view)>
constexpr auto kOnBytes = &NilAsEmpty<engine::ByteView, engine::Bytes, kOperation>;

}  // namespace

// A string takes the text form; the byte form needs an Engine.Bytes.
void BindAESEncryptTool(lua::State& state) {
    lua::Namespace(state, "QXAESEncryptTool")
        .Static("Decrypt", kOnText<AESEncryptTool::Decrypt>)
        .Static("Decrypt", kOnBytes<AESEncryptTool::Decrypt>)
        .Static("DecryptBytes_AesECB", kOnText<AESEncryptTool::DecryptBytes_AesECB>)
        .Static("Encrypt", kOnText<AESEncryptTool::Encrypt>)
        .Static("Encrypt", kOnBytes<AESEncryptTool::Encrypt>)
        .Static("EncryptString_AesECB", kOnText<AESEncryptTool::EncryptString_AesECB>);
}

}  // namespace bindings
