#include "core/random/RandomTools.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

#include <fmt/core.h>

#include "core/random/RandomEx.h"
#include "platform/base/Asset.h"

namespace QXGAME::QXBoard {
namespace {

/// Holds any sum of 64-bit weights.
__extension__ using WeightSum = __int128;

Random& Generator() {
    return engine::Require(RandomTools::random);
}

/// From 1 to `n`, or 1 when `n` is 0.
WeightSum Rand(WeightSum n) {
    if (n < 0)
        throw engine::RangeError("the weights add up to less than 0");
    if (n <= INT64_MAX)
        return 1 + Generator().Next(0, static_cast<std::int64_t>(n));
    // The bias of the remainder is negligible: no list in memory adds up to anywhere near 2^127.
    const WeightSum high = RandomTools::RandUInt64() >> 1;
    return 1 + ((high << 64) | RandomTools::RandUInt64()) % n;
}

template <class Weights>
WeightSum Sum(const Weights& weights) {
    return std::accumulate(weights.begin(), weights.end(), WeightSum{0});
}

template <class Weights>
int Pick(const Weights& weights, WeightSum range) {
    WeightSum rest = Rand(range);
    const auto found = std::ranges::find_if(weights, [&](auto weight) { return (rest -= weight) <= 0; });
    return found == weights.end() ? -1 : static_cast<int>(found - weights.begin());
}

template <class Weight>
int PickFromList(const std::vector<Weight>& weights, WeightSum range) {
    if (weights.size() <= 1)
        return weights.empty() ? -1 : 0;
    return Pick(weights, range);
}

}  // namespace

std::shared_ptr<Random> RandomTools::random = std::make_shared<Random>();

std::uint64_t RandomTools::RandUInt64() {
    return RandomEx::RandUInt64(Generator());
}

std::int64_t RandomTools::RandInt64() {
    return RandomEx::RandInt64(Generator());
}

std::int32_t RandomTools::RandInt32() {
    return RandomEx::RandInt32(Generator());
}

std::uint32_t RandomTools::RandUInt32() {
    return RandomEx::RandUInt32(Generator());
}

int RandomTools::RandomNumber(int lower, int upper) {
    return static_cast<int>(Generator().Next(lower, upper));
}

std::int64_t RandomTools::NextLong(std::int64_t minValue, std::int64_t maxValue) {
    if (minValue > maxValue)
        throw engine::ArgumentError("minValue is great than maxValue");
    return Generator().Next(minValue, maxValue);
}

bool RandomTools::RandomBool() {
    return RandomNumber(0, 2) == 0;
}

float RandomTools::RandFloat01() {
    return static_cast<float>(RandomNumber(0, 1'000'000)) / 1e6f;
}

int RandomTools::RandomArray_Len2(std::span<const int> array) {
    if (array.size() < 2)
        throw engine::RangeError("the array must hold a lower and an upper bound");
    return RandomNumber(array[0], array[1]);
}

std::vector<int> RandomTools::GetRandoms(int sum, int min, int max) {
    if (sum > 0 && min > max)
        throw engine::RangeError(fmt::format("the lower bound {} exceeds the upper bound {}", min, max));
    const auto available = std::clamp<std::int64_t>(std::int64_t{max} - min, 1, kMaxDraws);
    if (sum < 0 || sum > available)
        throw engine::ArgumentError(
            fmt::format("cannot draw {} distinct values: at most {}", sum, available));

    std::vector<int> values;
    std::unordered_set<int> drawn;
    while (std::ssize(values) < sum) {
        if (const int value = RandomNumber(min, max); drawn.insert(value).second)
            values.push_back(value);
    }
    return values;
}

int RandomTools::RandomByWeight(std::span<const int> weights) {
    return Pick(weights, Sum(weights));
}

int RandomTools::RandomByWeight(const std::vector<int>& weights) {
    return PickFromList(weights, Sum(weights));
}

int RandomTools::RandomByWeight(const std::vector<int>& weights, int weightRandomMinVal) {
    return PickFromList(weights, std::max<WeightSum>(Sum(weights), weightRandomMinVal));
}

int RandomTools::RandomByWeight(const std::vector<std::int64_t>& weights) {
    return PickFromList(weights, Sum(weights));
}

std::size_t RandomTools::IndexBelow(std::size_t count) {
    return Generator().Next(0, static_cast<std::int64_t>(count));
}

}  // namespace QXGAME::QXBoard
