/*
 * Turns the content of a bundle entry into engine objects. DecodeAsset decodes pictures and passes
 * other bytes through unchanged. BuildAsset then makes a texture and a sprite from a picture, or
 * leaves the bytes to BuildFromBytes, which chooses by the entry's kind. Atlases, materials and
 * templates may refer to other assets, so their builders also take the resolver.
 */
#include "platform/assets/AssetBuilding.h"

#include <fmt/format.h>

#include "platform/assets/AnimatorController.h"
#include "platform/assets/FileAssets.h"
#include "platform/assets/MainManifest.h"
#include "platform/assets/Material.h"
#include "platform/assets/ObjectBuilding.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/StrictJson.h"
#include "platform/assets/Template.h"
#include "platform/base/OrderedMap.h"

namespace engine {

// A member added to the struct must be listed here as well, or reflection does not see it.
BOOST_DESCRIBE_STRUCT(AnimationClip, (), (name, length))

namespace {

struct AtlasFile {
    std::string texture;
    // By sprite name, the box as x, y, width and height.
    OrderedMap<std::string, std::vector<float>> sprites;
};
BOOST_DESCRIBE_STRUCT(AtlasFile, (), (texture, sprites))

struct RenderTextureFile {
    int width = 0;
    int height = 0;
};
BOOST_DESCRIBE_STRUCT(RenderTextureFile, (), (width, height))

std::shared_ptr<Asset> BuildAtlas(const std::string& name, const Json& json, const AssetResolver& resolve) {
    const auto file = ReadStrictly<AtlasFile>(json);
    const auto texture = At("texture", [&] { return ResolveAs<Texture>(file.texture, resolve); });
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const auto& [spriteName, box] : file.sprites) {
        // The indexing below relies on exactly four numbers; a box such as [0, 0, 16] is refused
        // with the sprite's name in the message.
        if (box.size() != 4)
            throw FormatError(fmt::format("sprites: {}: expected [x, y, width, height]", spriteName));
        sprites.push_back(
            std::make_shared<Sprite>(spriteName, texture, Rect{box[0], box[1], box[2], box[3]}));
    }
    return std::make_shared<SpriteAtlas>(name, std::move(sprites));
}

std::shared_ptr<Asset> BuildRenderTexture(const std::string& name, const Json& json) {
    const auto file = ReadStrictly<RenderTextureFile>(json);
    return std::make_shared<RenderTexture>(name, file.width, file.height);
}

// Accepts a single number or an array of one to four, and fills the remaining components with
// zero: 0.5 gives (0.5, 0, 0, 0), and [1, 2] gives (1, 2, 0, 0). An empty array or a fifth number
// throws FormatError.
Vec4 ReadMaterialValue(const Json& json) {
    std::vector<float> numbers;
    if (json.is_array())
        FromJson(json, numbers);
    else
        FromJson(json, numbers.emplace_back());
    if (numbers.empty() || numbers.size() > 4)
        throw FormatError("expected one to four numbers");
    numbers.resize(4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::shared_ptr<Asset> BuildMaterial(const std::string& name, const Json& json,
                                     const AssetResolver& resolve) {
    // Both keys are optional. Without "shader" the material gets a null shader, and without
    // "values" no value is set on it.
    RefuseUnknownKeys(json, {"shader", "values"});
    std::shared_ptr<Shader> shader;
    if (const Json* path = json.get_object().if_contains("shader"))
        shader = At("shader", [&] { return ResolveAs<Shader>(ReadAs<std::string>(*path), resolve); });
    auto material = std::make_shared<Material>(name, std::move(shader));
    if (const Json* values = json.get_object().if_contains("values")) {
        At("values", [&] {
            for (const auto& value : AsObject(*values))
                material->SetVector(value.key(),
                                    At(value.key(), [&] { return ReadMaterialValue(value.value()); }));
        });
    }
    return material;
}

std::shared_ptr<Asset> BuildController(const std::string& name, const Json& json) {
    RefuseUnknownKeys(json, {"clips"});
    std::vector<AnimationClip> clips;
    for (const Json& clip : ItemsOf(json, "clips"))
        clips.push_back(At("clips", [&] { return ReadStrictly<AnimationClip>(clip); }));
    return std::make_shared<AnimatorController>(name, std::move(clips));
}

std::shared_ptr<Asset> BuildFromBytes(const BundleEntry& entry, Bytes data, const AssetResolver& resolve) {
    const std::string& name = entry.name;
    // A function, so that only the kinds stored as JSON are parsed. It reads `data` by reference,
    // so a case must either call it or move the bytes away, not both.
    const auto json = [&] { return ParseJson(AsText(data)); };
    switch (entry.kind) {
        case AssetKind::Text:
        case AssetKind::Scene:
            return std::make_shared<TextAsset>(name, std::move(data));
        case AssetKind::Font:
            return std::make_shared<Font>(name, std::move(data));
        case AssetKind::AudioClip:
            return std::make_shared<AudioClip>(name, std::move(data));
        case AssetKind::VideoClip:
            return std::make_shared<VideoClip>(name, std::move(data));
        case AssetKind::Shader:
            return std::make_shared<Shader>(name, std::string(WithoutByteOrderMark(AsText(data))));
        case AssetKind::SpriteAtlas:
            return BuildAtlas(name, json(), resolve);
        case AssetKind::RenderTexture:
            return BuildRenderTexture(name, json());
        case AssetKind::Material:
            return BuildMaterial(name, json(), resolve);
        case AssetKind::AnimatorController:
            return BuildController(name, json());
        case AssetKind::Template:
            return BuildTemplate(name, AsText(data), resolve);
        case AssetKind::MainManifest:
            return std::make_shared<MainManifest>(MainManifest::Parse(AsText(data)));
        // An entry of kind Picture also ends here if its bytes come undecoded, since that kind has
        // no case above.
        default:
            throw FormatError("it is of an unknown kind");
    }
}

}  // namespace

DecodedAsset DecodeAsset(AssetKind kind, Bytes data) {
    if (kind == AssetKind::Picture)
        return Picture::Decode(data);
    return data;
}

AssetList BuildAsset(const BundleEntry& entry, DecodedAsset decoded, const AssetResolver& resolve) {
    // What was decoded decides here, not entry.kind, so DecodeAsset must have been given the kind
    // of this same entry.
    if (Picture* picture = std::get_if<Picture>(&decoded)) {
        const auto texture = std::make_shared<Texture>(entry.name, std::move(*picture));
        // The sprite shares the texture, which goes first as the main object.
        return {texture, std::make_shared<Sprite>(texture)};
    }
    return {BuildFromBytes(entry, std::get<Bytes>(std::move(decoded)), resolve)};
}

}  // namespace engine
