#pragma once

#include <string>
#include <vector>

#include "platform/base/Asset.h"

namespace engine {

struct AnimationClip {
    std::string name;
    float length = 0;  ///< Seconds.
};

/// A list of animation clips. They have names and lengths, but nothing plays them.
class AnimatorController final : public Asset {
public:
    AnimatorController(std::string name, std::vector<AnimationClip> clips)
        : Asset(std::move(name)), clips_(std::move(clips)) {}

    const std::vector<AnimationClip>& Clips() const { return clips_; }

private:
    std::vector<AnimationClip> clips_;
};

}  // namespace engine
