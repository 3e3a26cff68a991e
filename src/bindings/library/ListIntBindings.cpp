/*
 * Gives scripts a growable list of integers, held in a std::vector<int>. Indexes that come from a
 * script pass through At, which throws when they are out of range, and Add, AddRange and Insert
 * all grow the list through one helper that enforces the size limit.
 */
#include <algorithm>

#include <fmt/core.h>

#include "bindings/Bind.h"
#include "bindings/library/LibraryBindings.h"

namespace bindings {
namespace {

using List = std::vector<int>;

// 67,108,864 elements.
constexpr std::size_t kMaxCount = std::size_t{1} << 26;

/// `beyond` is how many places past the last element are allowed.
List::iterator At(List& list, int index, int beyond = 0) {
    // std::ssize is signed, so the comparison with the int index stays signed. In a list of 3,
    // index 3 throws by default but with beyond = 1 gives end(), the place for an insertion at the
    // back.
    if (index < 0 || index >= std::ssize(list) + beyond)
        throw engine::RangeError(fmt::format("index {} is outside a list of {}", index, list.size()));
    return list.begin() + index;
}

void Insert(List& list, List::iterator place, std::span<const int> items) {
    // Checked before anything changes, so a refused call leaves the list as it was.
    if (list.size() + items.size() > kMaxCount)
        throw engine::RangeError(fmt::format("a list holds at most {} elements", kMaxCount));
    // The items must not lie inside the list itself, since the vector may move its storage.
    // AddRange meets this by taking its argument by value, even when a script passes the same list
    // twice.
    list.insert(place, items.begin(), items.end());
}

int IndexOf(List& list, int item) {
    const auto found = std::ranges::find(list, item);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

bool Remove(List& list, int item) {
    const int index = IndexOf(list, item);
    // Removes the first match alone: taking 5 from 5, 7, 5 leaves 7, 5. The result tells whether
    // there was one.
    if (index >= 0)
        list.erase(At(list, index));
    return index >= 0;
}

}  // namespace

// Positions count from 0. A ListInt serves wherever a table of integers does.
void BindListInt(lua::State& state) {
    // ToArray returns a copy, because the lambda's deduced return type drops the reference.
    lua::Class<List>(state, "ListInt")
        .Constructor<>()
        .Constructor<List>()
        .Indexer([](List& list, int index) { return *At(list, index); },
                 [](List& list, int index, int item) { *At(list, index) = item; })
        .ReadOnly("Count", [](List& list) { return list.size(); })
        .Method("__len", [](List& list) { return list.size(); })
        .Method("Add",
                [](List& list, int item) {
                    Insert(list, list.end(), {&item, 1});
                })
        .Method("AddRange", [](List& list, List items) { Insert(list, list.end(), items); })
        .Method("Insert",
                [](List& list, int index, int item) {
                    Insert(list, At(list, index, 1), {&item, 1});
                })
        .Method("Remove", &Remove)
        .Method("RemoveAt", [](List& list, int index) { list.erase(At(list, index)); })
        .Method("Clear", [](List& list) { list.clear(); })
        .Method("Contains", [](List& list, int item) { return IndexOf(list, item) >= 0; })
        .Method("IndexOf", &IndexOf)
        .Method("Sort", [](List& list) { std::sort(list.begin(), list.end()); })
        .Method("Reverse", [](List& list) { std::reverse(list.begin(), list.end()); })
        .Method("ToArray", [](List& list) { return list; });
}

}  // namespace bindings
