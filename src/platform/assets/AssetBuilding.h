#pragma once

#include <variant>

#include "platform/assets/AssetResolver.h"
#include "platform/assets/BundleFile.h"
#include "platform/assets/Picture.h"

// From a file's bytes to its objects, in two steps. The packer takes them too, so that what it accepts loads.

namespace engine {

using DecodedAsset = std::variant<Bytes, Picture>;

/// The slow step, for any thread. Throws FormatError.
DecodedAsset DecodeAsset(AssetKind kind, Bytes data);

/// The step for the main thread. A scene comes out as its text, for BuildScene. Throws an Error that gives
/// the place in the file.
AssetList BuildAsset(const BundleEntry& entry, DecodedAsset decoded, const AssetResolver& resolve);

}  // namespace engine
