#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test {

class TestProject;

/// How a name that the packer wrote is spelled instead, such as {"ärger", "Ärger"}.
using Spellings = std::vector<std::pair<std::string_view, std::string_view>>;

/// Turns the store files of a package that qxpack wrote as a folder into those of the packer before it, which
/// lower-cased only the ASCII letters of the names that it stored: each spelling is put back in the file
/// names of the bundles, in the paths, names and references of their assets, and in the three description
/// files, whose digests and sizes then follow the bundles. A spelling may also bring in a name that qxpack
/// would refuse beside another, as {"jcon", "İcon"} next to "icon".
void RespellAsEarlierPacker(const std::string& package, const Spellings& spellings);

/// Gives a project what the tests of such packages look for: the pictures Assets/GameRes/Ωmega/Star.png,
/// Plain/Ärger.png, Plain/Icon.png, Plain/Jcon.png and Ψi/Moon.png, as wide as their place in that list
/// (1 to 5); the resources Ui/Icon.txt, Ui/Jcon.txt and Ui/Ärger.txt, which hold "icon", "İcon" and "Ärger";
/// and the package "Sky" of Ärger.png and Star.png.
void AddEarlierPackerAssets(TestProject& project);

/// Turns those into the earlier packer's names, Jcon into İcon.
extern const Spellings kEarlierPackerSpellings;

}  // namespace test
