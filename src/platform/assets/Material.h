#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/Shader.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace engine {

/// A shader with values for its uniforms. Every value is kept as four numbers, of which a uniform takes as
/// many as its type has. A name that was never set reads as zeros.
class Material final : public Asset {
public:
    using ValueMap = std::map<std::string, Vec4, std::less<>>;

    /// Without a living shader, the renderer's default one draws.
    Material(std::string name, std::shared_ptr<Shader> shader, ValueMap values = {})
        : Asset(std::move(name)), shader_(std::move(shader)), values_(std::move(values)) {}

    /// A material of its own, which no bundle can destroy.
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(Name(), shader_, values_); }

    const std::shared_ptr<Shader>& GetShader() const { return shader_; }

    void SetVector(std::string_view name, Vec4 value) { values_.insert_or_assign(std::string(name), value); }
    void SetColor(std::string_view name, Color color) {
        SetVector(name, {color.r, color.g, color.b, color.a});
    }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }

    Vec4 GetVector(std::string_view name) const {
        const auto found = values_.find(name);
        return found != values_.end() ? found->second : Vec4(0);
    }

    Color GetColor(std::string_view name) const {
        const Vec4 value = GetVector(name);
        return {value.x, value.y, value.z, value.w};
    }

    float GetFloat(std::string_view name) const { return GetVector(name).x; }

private:
    std::shared_ptr<Shader> shader_;
    ValueMap values_;
};

}  // namespace engine
