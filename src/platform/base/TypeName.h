#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The name of a class with its namespaces, joined by dots: "QXGAME.QXBoard.SoundManager".
std::string FullTypeName(const std::type_info& type);

/// The name of a class without its namespaces: "SoundManager".
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
