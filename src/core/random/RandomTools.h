#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/random/Random.h"
#include "platform/base/Errors.h"

namespace QXGAME::QXBoard {

/// Draws from one shared generator. Ranges leave out their upper bound, and an empty one gives its lower
/// bound. Main thread only.
class RandomTools {
public:
    /// The most values that GetRandoms hands out at once.
    static constexpr int kMaxDraws = 1 << 22;

    RandomTools() = delete;

    /// May be replaced. While it is null, every draw is a NullReferenceError.
    static std::shared_ptr<Random> random;

    static std::uint64_t RandUInt64();
    static std::int64_t RandInt64();

    /// From 0 to 2^31 - 2, both.
    static std::int32_t RandInt32();
    static std::uint32_t RandUInt32();

    /// Bounds in the wrong order are a RangeError here, and an ArgumentError in NextLong.
    static int RandomNumber(int lower, int upper);
    static std::int64_t NextLong(std::int64_t minValue, std::int64_t maxValue);

    static bool RandomBool();

    /// From 0 to 0.999999, in millionths.
    static float RandFloat01();

    /// Between the first two elements.
    static int RandomArray_Len2(std::span<const int> array);

    /// `sum` distinct values, in the order drawn. More than the range holds is an ArgumentError.
    static std::vector<int> GetRandoms(int sum, int min, int max);

    /// An index, as likely as its share of the weights, or -1 when they add up to 0. A negative sum is an
    /// error.
    static int RandomByWeight(std::span<const int> weights);

    /// The list forms give 0 for a single element, whatever its weight. What the sum lacks to reach
    /// `weightRandomMinVal` is the weight of -1.
    static int RandomByWeight(const std::vector<int>& weights);
    static int RandomByWeight(const std::vector<int>& weights, int weightRandomMinVal);
    static int RandomByWeight(const std::vector<std::int64_t>& weights);

    /// Throws RangeError when there is nothing to pick.
    template <class Sequence>
    static auto RandomArray(const Sequence& array) {
        if (std::empty(array))
            throw engine::RangeError("cannot pick from an empty list");
        return array[IndexBelow(std::size(array))];
    }

    /// Shuffles by swapping each element with any element, which slightly favours some orders.
    template <class T>
    static void BreakRank(std::vector<T>& arr) {
        if (arr.size() <= 1)
            return;
        for (std::size_t i = 0; i < arr.size(); ++i)
            std::swap(arr[i], arr[IndexBelow(arr.size())]);
    }

    /// Makes `destList` the whole source if that has no more than `randCount` elements, else that many
    /// neighbours from a random start (never the last element), wrapping round. False for a negative count.
    template <class T>
    static bool GetRandListByCount(const std::vector<T>& sourceList, std::vector<T>& destList,
                                   int randCount) {
        if (randCount < 0)
            return false;
        if (randCount >= std::ssize(sourceList)) {
            destList = sourceList;
            return true;
        }
        const std::size_t start = IndexBelow(sourceList.size() - 1);
        std::vector<T> picked;
        for (int i = 0; i < randCount; ++i)
            picked.push_back(sourceList[(start + i) % sourceList.size()]);
        destList = std::move(picked);
        return true;
    }

private:
    static std::size_t IndexBelow(std::size_t count);
};

}  // namespace QXGAME::QXBoard
