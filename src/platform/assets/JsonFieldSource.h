#pragma once

#include <vector>

#include "platform/assets/AssetResolver.h"
#include "platform/base/Json.h"
#include "platform/scene/FieldSource.h"

namespace engine {

/// A value in a template or a scene. It only refers to what it is given.
class JsonFieldSource final : public FieldSource {
public:
    /// Where the paths in a component's values lead from.
    struct Context {
        SceneObject& owner;
        const std::vector<Ref<SceneObject>>& roots;
        const AssetResolver& resolve;
    };

    JsonFieldSource(const Json& json, const Context& context) : json_(json), context_(context) {}

    bool IsNull() const override { return json_.is_null(); }
    bool ToBool() const override;
    double ToNumber() const override;
    std::string ToText() const override;
    std::shared_ptr<Asset> ToAsset(const std::type_info& type) const override;
    Ref<SceneObject> ToObject() const override;
    Prototype ToPrototype() const override;
    void ForEachItem(const std::function<void(const FieldSource&)>& visit) const override;

    /// A key that names no field is a FormatError.
    void Fill(const Fields& fields) const override;

private:
    const Json& json_;
    const Context& context_;
};

}  // namespace engine
