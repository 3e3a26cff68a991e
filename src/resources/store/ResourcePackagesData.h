#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "platform/base/OrderedMap.h"

namespace QXGAME::QXBoard {

/// What "ResourcesPackage.cfg" holds, as enciphered JSON whose keys are the names of these fields.
struct ResourcePackagesData {
    /// A named group of assets that can be downloaded together.
    struct Package {
        std::string Name;
        std::vector<std::string> Assets;  ///< Spelled as the resource manifest spells them: in lower case.
    };

    engine::OrderedMap<std::string, Package> Packages;  ///< By name.
};

BOOST_DESCRIBE_STRUCT(ResourcePackagesData::Package, (), (Name, Assets))
BOOST_DESCRIBE_STRUCT(ResourcePackagesData, (), (Packages))

}  // namespace QXGAME::QXBoard
