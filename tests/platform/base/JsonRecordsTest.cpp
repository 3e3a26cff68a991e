/*
 * Parses JSON into described structs and writes it back, then checks that errors tell where the
 * fault is.
 */
#include <gmock/gmock.h>

#include "platform/base/JsonRecords.h"
#include "platform/base/OrderedMap.h"

using namespace engine;

namespace {

struct Level {
    int id = 7;
    std::optional<std::string> title;
    std::vector<float> times;
};
BOOST_DESCRIBE_STRUCT(Level, (), (id, title, times))

struct Levels {
    OrderedMap<int, Level> byId;
};
BOOST_DESCRIBE_STRUCT(Levels, (), (byId))

}  // namespace

TEST(JsonRecords, IgnoresUnknownKeysAndKeepsDefaultsAndOrder) {
    // The text starts with a UTF-8 byte order mark, which must be skipped. Key 9 stands before 2
    // to show that order is kept, and its id stays 7 because the key does not set it.
    const auto levels = ParseRecord<Levels>("\xEF\xBB\xBF"
                                            R"({"other": 1, "byId": {"9": {"title": "a"}, "2": {"id": 1}}})");
    EXPECT_EQ(WriteJson(ToJson(levels)),
              R"({"byId":{"9":{"id":7,"title":"a","times":[]},"2":{"id":1,"title":null,"times":[]}}})");
}

TEST(JsonRecords, ErrorsSayWhere) {
    // 4294967296 is one more than 32 bits hold, and 1e99 exceeds a float. The 100000 brackets must
    // meet a depth limit before recursion exhausts the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"byId": {"1": {"id": 4294967296}}})", "byId: 1: id: expected an integer"},
        {R"({"byId": {"1": {"times": [1e99]}}})", "times: expected a number"},
        {R"({"byId": {"1x": {}}})", "1x: expected an integer key"},
        {"{\n\n\"byId\": ]", "line 3"},
        {std::string(100000, '['), "too deep"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&text = text] { ParseRecord<Levels>(text); },
                    testing::ThrowsMessage<FormatError>(testing::HasSubstr(message)));
    }
}
