/*
 * Compares lower-casing of whole Unicode text with the variant for ASCII letters, which leaves "Ü"
 * as it is.
 */
#include <gtest/gtest.h>

#include "platform/base/Strings.h"

using namespace engine;

TEST(Strings, ToLowerTakesEveryLetterAndKeepsWhatIsNoCharacter) {
    // In the last pair, FF is not valid UTF-8 and C3 lacks its second byte; both stay, while the
    // letters around them change.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Assets/GameRes/Ui.Panel", "assets/gameres/ui.panel"},
        {"ÜMLAUT/Ärger", "ümlaut/ärger"},
        {"ΣΟΦΊΑ Дом ǅ", "σοφία дом ǆ"},
        {"İ", "i"},  // One character for one: no dot above is added.
        {"中文 ß ǆ", "中文 ß ǆ"},
        {"A\xFF\xC3Z", "a\xFF\xC3z"},
    };
    for (const auto& [text, lower] : cases)
        EXPECT_EQ(ToLower(text), lower) << text;
    EXPECT_EQ(ToLowerAscii("ÜBER:Http"), "Über:http");
}
