#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Asset.h"

namespace engine {

/// GLSL ES source, which the renderer compiles when it first draws with it. In content, a first line
/// "// name: Some/Name" gives the shader its name; without one it has its file's.
class Shader final : public Asset {
public:
    Shader(std::string name, std::string source) : Asset(std::move(name)), source_(std::move(source)) {}

    /// The shader of that name, in any case: one that was loaded and still lives, or else one from an open
    /// bundle or the built-in resource folder. Null when there is none.
    static std::shared_ptr<Shader> Find(std::string_view name);

    /// Lets Find give the shader for as long as it lives, also after its bundle has closed.
    static void Remember(const std::shared_ptr<Shader>& shader);

    const std::string& Source() const { return source_; }

private:
    std::string source_;
};

}  // namespace engine
