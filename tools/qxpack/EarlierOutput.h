#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Package.h"
#include "qxpack/OutputPlace.h"

namespace qxpack {

/// The files that an earlier output in a target wrote, relative to the target, as that output itself tells
/// them. Throws when it cannot tell.
using EarlierFiles = std::function<std::vector<std::string>(const engine::Package& target)>;

/// Throws an IoError, naming the place or the first thing in it that qxpack did not write, unless what lies
/// where the place is replaced may go: nothing, an empty folder, or an earlier output that holds `landmark`
/// and nothing, file or folder, beyond `earlierFiles` and their folders. A zip file qualifies only as a
/// package that qxpack wrote, a folder only as a real one: a link is in the way.
void CheckReplaceable(const OutputPlace& place, std::string_view landmark, const EarlierFiles& earlierFiles);

}  // namespace qxpack
