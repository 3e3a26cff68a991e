#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test {

/// How a name that the packer wrote is spelled instead, such as {"ärger", "Ärger"}.
using Spellings = std::vector<std::pair<std::string_view, std::string_view>>;

/// Turns the store files of a package that qxpack wrote as a folder into those of the packer before it, which
/// lower-cased only the ASCII letters of the names that it stored: each spelling is put back in the file
/// names of the bundles, in the paths, names and references of their assets, and in the three description
/// files, whose digests and sizes then follow the bundles. A spelling may also bring in a name that qxpack
/// would refuse beside another, as {"jcon", "İcon"} next to "icon".
void RespellAsEarlierPacker(const std::string& package, const Spellings& spellings);

}  // namespace test
