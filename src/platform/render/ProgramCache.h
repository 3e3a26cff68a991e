#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/render/ShaderProgram.h"

namespace engine {

/// Compiles each shader when it is first drawn with.
class ProgramCache {
public:
    /// The default program stands in for a shader that is missing, destroyed or faulty. A fault is logged
    /// once.
    const ShaderProgram& Get(const std::shared_ptr<Shader>& shader);

    void ForgetDeadShaders();

private:
    const ShaderProgram& Default();

    std::optional<ShaderProgram> default_;
    std::map<std::weak_ptr<Shader>, std::optional<ShaderProgram>, std::owner_less<>> programs_;
};

}  // namespace engine
