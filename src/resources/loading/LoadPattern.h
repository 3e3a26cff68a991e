#pragma once

#include <cstdint>

namespace QXGAME::QXBoard {

/// Where a load looks.
enum class LoadPattern : std::int32_t {
    AssetBundle = 0,  ///< In the device store only.
    Resourece = 1,    ///< In the content built into the application only.
    All = 2,          ///< In the store, then in the built-in content.
};

inline bool UsesBundles(LoadPattern pattern) {
    return pattern == LoadPattern::AssetBundle || pattern == LoadPattern::All;
}

inline bool UsesBuiltInContent(LoadPattern pattern) {
    return pattern == LoadPattern::Resourece || pattern == LoadPattern::All;
}

class ILoadPattern {
public:
    virtual ~ILoadPattern() = default;

    virtual LoadPattern ResourceLoadPattern() const = 0;
    virtual LoadPattern SceneLoadPattern() const = 0;
};

/// Looks for assets and for scenes in the same places.
template <LoadPattern kPattern>
class UniformLoadPattern final : public ILoadPattern {
public:
    LoadPattern ResourceLoadPattern() const override { return kPattern; }
    LoadPattern SceneLoadPattern() const override { return kPattern; }
};

using DefaultLoadPattern = UniformLoadPattern<LoadPattern::All>;
using AssetBundleLoadPattern = UniformLoadPattern<LoadPattern::AssetBundle>;
using OriginalResourceLoadPattern = UniformLoadPattern<LoadPattern::Resourece>;

}  // namespace QXGAME::QXBoard
