#pragma once

#include <tsl/ordered_map.h>

namespace engine {

/// A hash map that iterates in the order of insertion. Erasing is linear. An iterator gives its value for
/// writing through `value()`.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

}  // namespace engine
