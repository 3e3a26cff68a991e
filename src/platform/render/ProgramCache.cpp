/*
 * Keys each program by the shader's shared ownership, so a shader compiles on its first Get and is
 * found again after that. A failed compile leaves an empty entry, which sends later calls to the
 * default program without another attempt or log line.
 */
#include "platform/render/ProgramCache.h"

#include <fmt/core.h>

#include "platform/base/Errors.h"
#include "platform/base/Log.h"

namespace engine {

const ShaderProgram& ProgramCache::Get(const std::shared_ptr<Shader>& shader) {
    if (!IsAlive(shader))
        return Default();
    const auto [entry, isNew] = programs_.try_emplace(shader);
    std::optional<ShaderProgram>& program = entry->second;
    if (isNew) {
        try {
            program.emplace(shader->Source());
        } catch (const FormatError& error) {
            LogError(fmt::format("shader \"{}\" does not compile: {}", shader->Name(), error.what()));
        }
    }
    return program ? *program : Default();
}

const ShaderProgram& ProgramCache::Default() {
    return default_ ? *default_ : default_.emplace();
}

void ProgramCache::ForgetDeadShaders() {
    std::erase_if(programs_, [](const auto& entry) { return !IsAlive(entry.first.lock()); });
}

}  // namespace engine
