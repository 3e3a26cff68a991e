/*
 * Runs InputHelper over tables of UTF-8 texts that must match and texts that must not.
 * ExpectPattern turns one pattern into a check and hands it to Expect, to which the password,
 * phone and email checks go directly. The tests pin down lengths, word characters and the errors
 * for patterns that are malformed or take too long.
 */
#include <gmock/gmock.h>

#include "core/tools/InputHelper.h"
#include "platform/base/Errors.h"

namespace {

using QXGAME::InputHelper;
using Texts = std::initializer_list<const char*>;

void Expect(const std::function<bool(std::string_view)>& check, Texts passing, Texts failing) {
    for (const char* text : passing)
        EXPECT_TRUE(check(text)) << text;
    for (const char* text : failing)
        EXPECT_FALSE(check(text)) << text;
}

void ExpectPattern(const char* pattern, Texts passing, Texts failing) {
    // Adds the pattern to a failure message, as Expect prints only the text.
    SCOPED_TRACE(pattern);
    Expect([&](std::string_view text) { return InputHelper::Success(text, pattern); }, passing, failing);
}

TEST(InputHelper, ChecksTheThreeFormats) {
    // Texts of 6 and 17 characters pass, those of 5 and 18 fail. One closing newline is accepted,
    // two are not.
    Expect(InputHelper::CheckPasswordFormat, {"a12345", "a1234567890123456", "a12345\n", "a密码_‿５"},
           {"a1234", "112345", "a12345678901234567", "é12345", "a1234½", "a12345\n\n", "a1234\xFF", ""});
    Expect(InputHelper::CheckPhoneFormat, {"123456", "12345678901"},
           {"12345", "123456789012", "+123456", "１23456"});
    Expect(InputHelper::CheckEmailFormat, {"write to a.b+c@x-y.cn today", "`@例子.中国"},
           {"a@localhost", "@x.cn"});
}

TEST(InputHelper, WordCharactersAreTheSameInEveryConstruct) {
    ExpectPattern(R"(^\W[\W]$)", {"!½"}, {"‿!", "!‿"});
    ExpectPattern(R"(^[^\w][]\w-.]+$)", {"!]‿-."}, {"‿a", "!,"});
    ExpectPattern(R"(\bcat\B)", {"a cat‿"}, {"‿cats", "cat!"});
    ExpectPattern(R"(^\\w\Q\w\E[[:digit:]\w]$)", {R"(\w\w‿)"}, {"aaa"});
    ExpectPattern(R"(^[\u4e00-\u9fa5]+$)", {"中文"}, {"u4e00"});
    ExpectPattern("", {""}, {});
}

TEST(InputHelper, BadAndExplodingPatternsAreErrors) {
    for (const char* pattern : {"(", "[a", "\\", "\\u12", "\\C", "\xFF"})
        EXPECT_THROW(InputHelper::Success("a", pattern), engine::ArgumentError) << pattern;

    const auto hitsTheLimit = testing::ThrowsMessage<engine::RangeError>(testing::HasSubstr("match limit"));
    // The "!" rules out a match, so the nested choices are retried in exponentially many ways
    // until the limit ends the search.
    EXPECT_THAT([] { InputHelper::Success(std::string(60, 'a') + "!", "^(a|a?)+$"); }, hitsTheLimit);
    // Cheap at each starting position, but there are a million of them.
    EXPECT_THAT([] { InputHelper::CheckEmailFormat(std::string(1'000'000, 'a') + "@."); }, hitsTheLimit);
}

}  // namespace
