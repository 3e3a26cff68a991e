#include <gtest/gtest.h>

#include "platform/base/NameMap.h"

namespace engine {
namespace {

TEST(NameMap, FindsTheStoredNameThatANameMeans) {
    NameMap<int> names;
    // Two from the packer, which lower-cases in full, and the rest from the one before it, which lower-cased
    // only ASCII letters.
    for (const auto& [stored, value] : std::initializer_list<std::pair<const char*, int>>{
             {"plain/icon.png", 1}, {"ωmega/star.png", 2}, {"plain/İcon.png", 3}, {"plain/Ärger.png", 4}})
        names[stored] = value;
    EXPECT_FALSE(names.TryEmplace("plain/icon.png", 9).second);

    const struct {
        const char* name;
        int value;  ///< 0: none; -1: none, since several could be meant
    } cases[] = {
        {"plain/icon.png", 1},
        {"Plain/Icon.PNG", 1},  // ASCII letters lower-cased
        {"plain/İcon.png", 3},
        {"PLAIN/İCON.PNG", 3},
        {"Ωmega/Star.png", 2},  // lower-cased in full
        {"plain/ärger.png", 4},
        {"PLAIN/ÄRGER.PNG", 4},
        {"plaİn/icon.png", -1},  // both icon.png and İcon.png lower to its lower case
        {"PLAİN/İCON.PNG", -1},
        {"plain/icon.png/", 0},
        {"", 0},
    };
    for (const auto& [name, value] : cases) {
        const auto [found, ambiguous] = names.Resolve(name);
        EXPECT_EQ(found ? found->second : (ambiguous ? -1 : 0), value) << name;
        EXPECT_EQ(names.Find(name), found) << name;
    }
    ASSERT_TRUE(names.Find("Plain/ärger.png"));
    EXPECT_EQ(names.Find("Plain/ärger.png")->first, "plain/Ärger.png");

    names.clear();
    EXPECT_FALSE(names.Contains("plain/ärger.png"));
}

}  // namespace
}  // namespace engine
