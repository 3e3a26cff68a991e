#include "bindings/Bind.h"
#include "bindings/core/CoreBindings.h"
#include "core/random/RandomTools.h"

namespace bindings {

using namespace QXGAME::QXBoard;

void BindRandomTools(lua::State& state) {
    lua::Class<Random>(state, "Engine.Random")
        .Constructor<>()
        .Constructor<std::int32_t>()
        .Method("Next", lua::Pick<>(&Random::Next))
        .Method("Next", lua::Pick<std::int64_t, std::int64_t>(&Random::Next))
        .Method("NextBytes", &Random::NextBytes)
        .Method("NextDouble", &Random::NextDouble);

    using List = std::vector<int>;
    lua::Namespace(state, "QXRandomTools")
        .Static("GetRandoms", &RandomTools::GetRandoms)
        .Static("NextLong", &RandomTools::NextLong)
        .Static("RandFloat01", &RandomTools::RandFloat01)
        .Static("RandInt32", &RandomTools::RandInt32)
        .Static("RandInt64", &RandomTools::RandInt64)
        .Static("RandUInt32", &RandomTools::RandUInt32)
        .Static("RandUInt64", &RandomTools::RandUInt64)
        .Static("RandomArray_Len2", &RandomTools::RandomArray_Len2)
        .Static("RandomBool", &RandomTools::RandomBool)
        // Only a ListInt fits the first; a table counts as an array.
        .Static("RandomByWeight", [](List& weights) { return RandomTools::RandomByWeight(weights); })
        .Static("RandomByWeight", lua::Pick<std::span<const int>>(&RandomTools::RandomByWeight))
        .Static("RandomByWeight", lua::Pick<const List&, int>(&RandomTools::RandomByWeight))
        .Static("RandomByWeight", lua::Pick<const std::vector<std::int64_t>&>(&RandomTools::RandomByWeight))
        .Static("RandomNumber", &RandomTools::RandomNumber)
        .StaticProperty("random", &RandomTools::random);
}

}  // namespace bindings
