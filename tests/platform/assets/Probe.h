#pragma once

#include "platform/assets/Bundle.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/Fields.h"
#include "support/Folders.h"

namespace engine {

/// A component with a field of each sort that a template can set.
class Probe final : public Component {
public:
    void DeclareFields(Fields& fields) override {
        Component::DeclareFields(fields);
        fields("count", count);
        fields("color", color);
        fields("sprite", sprite);
        fields("textures", textures);
        fields("other", other);
        fields("prototypes", prototypes);
    }

    int count = 7;
    Color color;
    std::shared_ptr<Sprite> sprite;
    std::vector<std::shared_ptr<Texture>> textures;
    Ref<Probe> other;
    std::vector<Prototype> prototypes;
    bool awake = false;

private:
    void Awake() override { awake = true; }
};

/// The file of the bundle of a folder, after TestProject::Pack.
inline std::string BundlePath(const std::string& folder) {
    return test::TempPath("package/assets/AssetBundle/assets/gameres/" + folder + "_ab");
}

inline std::shared_ptr<Bundle> OpenBundle(const std::string& folder) {
    return Bundle::Open(BundlePath(folder), 16);
}

}  // namespace engine
