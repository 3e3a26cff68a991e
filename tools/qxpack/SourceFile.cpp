#include "qxpack/SourceFile.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "core/QXGameConst.h"
#include "core/crypto/AESEncryptTool.h"
#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"

namespace qxpack {
namespace {

using engine::AssetKind;

constexpr std::string_view kScriptFolder = "assets/gameres/luaproj/";

AssetKind KindOf(const std::string& extension) {
    using enum AssetKind;
    static const std::map<std::string_view, AssetKind> kinds{
        {".png", Picture},
        {".jpg", Picture},
        {".jpeg", Picture},
        {".spriteatlas", SpriteAtlas},
        {".ttf", Font},
        {".otf", Font},
        {".ttc", Font},
        {".wav", AudioClip},
        {".ogg", AudioClip},
        {".flac", AudioClip},
        {".mp3", AudioClip},
        {".mp4", VideoClip},
        {".webm", VideoClip},
        {".mov", VideoClip},
        {".rendertexture", RenderTexture},
        {".shader", Shader},
        {".mat", Material},
        {".controller", AnimatorController},
        {".prefab", Template},
        {".scene", Scene},
    };
    const auto found = kinds.find(extension);
    return found != kinds.end() ? found->second : Text;
}

/// The host reads a backslash as a slash, and a control character has no place in a web address.
bool IsPortable(std::string_view path) {
    return std::ranges::none_of(path, [](unsigned char byte) { return byte < ' ' || byte == '\\'; });
}

std::string ShaderName(const engine::Bytes& source, const std::string& fallback) {
    constexpr std::string_view kMark = "// name:";
    const std::string_view text = engine::WithoutByteOrderMark(engine::AsText(source));
    if (!text.starts_with(kMark))
        return fallback;
    return std::string(engine::Trim(text.substr(0, text.find('\n')).substr(kMark.size())));
}

}  // namespace

SourceFile SourceFile::Of(const std::string& projectFolder, const std::string& path, std::string bundle) {
    if (!IsPortable(path))
        throw engine::FormatError(path + ": a name must not hold a backslash or a control character");
    SourceFile file{.path = path, .diskPath = projectFolder + "/" + path, .bundle = std::move(bundle)};
    engine::BundleEntry& entry = file.entry;
    entry.path = engine::ToLower(path);
    entry.name = std::filesystem::path(path).stem();

    // The host loads all of the script bundle as text, so nothing in it is of another kind.
    if (entry.path.starts_with(kScriptFolder)) {
        if (entry.path.ends_with(".lua"))
            entry.path += ".txt";
        file.isScript = entry.path.ends_with(".lua.txt");
    } else {
        entry.kind = KindOf(std::filesystem::path(entry.path).extension());
    }

    if (entry.kind == AssetKind::Shader)
        entry.name = ShaderName(file.Read(), entry.name);
    return file;
}

engine::Bytes SourceFile::Read() const {
    engine::Bytes data = suppliedText.empty() ? engine::ReadFile(diskPath) : engine::ToBytes(suppliedText);
    if (!isScript)
        return data;
    // Lua takes no byte-order mark, and the cipher no empty input.
    const std::string_view source = engine::WithoutByteOrderMark(engine::AsText(data));
    return AESEncryptTool::Encrypt(engine::AsBytes(source.empty() ? "\n" : source),
                                   QXGAME::QXBoard::QXGameConst::AESSECRET);
}

}  // namespace qxpack
