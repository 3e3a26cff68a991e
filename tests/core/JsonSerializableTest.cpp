/*
 * Fills records from JSON text and compares what they write back. Fill goes through the properties
 * a record lists in MappedProperties, converts the values it finds and keeps the rest; ToString
 * then writes the JSON keys and ToJsonString the member names. BaseResult serves for the plain
 * cases, Batch for nested records, lists and maps.
 */
#include <gmock/gmock.h>

#include "core/records/BaseResult.h"
#include "core/records/JsonInfo.h"

namespace {

using namespace QXGAME;
using namespace std::string_literals;

// Replaces the inherited property list instead of adding to it: MethodId goes by the key "id"
// here, and RetCode is not written for a Batch at all.
struct Batch : BaseResult {
    std::span<const JsonProperty> MappedProperties() const override {
        static constexpr JsonProperty kProperties[] = {
            JsonProp<&Batch::MethodId>("MethodId", "id"),       JsonProp<&Batch::First>("First", "first"),
            JsonListProp<&Batch::Rest>("Rest", "rest"),         JsonListProp<&Batch::Sizes>("Sizes", "sizes"),
            JsonProp<&Batch::Finished>("Finished", "finished"), JsonProp<&Batch::Tags>("Tags", "tags"),
        };
        return kProperties;
    }

    std::shared_ptr<BaseResult> First;
    std::optional<std::vector<std::shared_ptr<BaseResult>>> Rest;
    std::optional<std::vector<std::int64_t>> Sizes;
    bool Finished = false;
    engine::OrderedMap<std::string, std::string> Tags;
};

TEST(JsonSerializable, WritesWhatIsNotNullInTheDeclaredOrder) {
    // The unknown key "other" is ignored. The null in the second Fill clears RetMsg, so it is
    // missing from the output, while the values of the first Fill stay.
    BaseResult result(R"({"extra_json": "{\"a\":1}", "other": [], "retMsg": "old", "methodId": 7})"s);
    result.Fill(R"({"retMsg": null})"s);
    EXPECT_EQ(result.ToString(), R"({"methodId":7,"retCode":0,"thirdCode":0,"extra_json":"{\"a\":1}"})");
    EXPECT_EQ(result.ToJsonString(), R"({"MethodId":7,"RetCode":0,"ThirdCode":0,"ExtraJson":"{\"a\":1}"})");
    EXPECT_EQ(JsonSerializable().ToString(), "{}");
}

TEST(JsonSerializable, ConvertsLoosely) {
    // Halves go to the even neighbour: 2.5 becomes 2, and -3.5 becomes -4. Numbers in strings may
    // have spaces and a plus sign.
    for (const auto& [json, code] :
         {std::pair{"3.0", 3}, {"2.5", 2}, {"-3.5", -4}, {"\" +12\"", 12}, {"true", 1}})
        EXPECT_EQ(BaseResult("{\"retCode\":"s + json + "}").RetCode, code);
    for (const auto& [json, text] : {std::pair{"12", "12"}, {"1.5", "1.5"}, {"false", "False"}})
        EXPECT_EQ(BaseResult("{\"retMsg\":"s + json + "}").RetMsg, text);
}

TEST(JsonSerializable, AFailedConversionKeepsTheEarlierProperties) {
    // Properties are filled in their declared order, not in that of the text. MethodId is
    // therefore set before RetCode fails, and ThirdCode stays 0 although its value comes first in
    // the JSON.
    for (const char* json : {"null", "\"x\"", "\"1.0\"", "2147483648", "\"2147483648\"", "1e300", "[]"}) {
        BaseResult result;
        EXPECT_THROW(result.Fill(R"({"thirdCode": 3, "methodId": 1, "retCode":)"s + json + "}"),
                     engine::Error);
        EXPECT_EQ(result.ToString(), R"({"methodId":1,"retCode":0,"thirdCode":0})") << json;
    }
}

TEST(JsonSerializable, TakesOnlyObjects) {
    const auto fails = [](const char* text) {
        return testing::ThrowsMessage<engine::ArgumentError>(testing::StrEq(text));
    };
    EXPECT_THAT([] { BaseResult("{"s); }, fails("json cannot be null"));
    EXPECT_THAT([] { BaseResult("[1]"s); }, fails("we take Dictionary<string,object> only"));
}

TEST(JsonSerializable, NestsRecordsAndFillsAListOnce) {
    Batch batch;
    batch.Fill(
        R"({"sizes": 1, "id": 4, "first": {"retCode": 1}, "finished": "TRUE", "tags": {"b": "1", "a": "2"}})"s);
    // The earlier "sizes": 1 was no list and left Sizes unset, so this call fills it with 1 and 2.
    // The [9] that follows finds the list set and changes nothing.
    batch.Fill(R"({"sizes": [1, "2"], "rest": [{"retCode": 2}, null]})"s);
    batch.Fill(R"({"sizes": [9]})"s);
    EXPECT_EQ(batch.ToString(), R"({"id":4,"first":{"methodId":0,"retCode":1,"thirdCode":0},)"
                                R"("rest":[{"methodId":0,"retCode":2,"thirdCode":0},null],)"
                                R"("sizes":[1,2],"finished":true,"tags":{"b":"1","a":"2"}})");
    EXPECT_THAT(batch.ToJsonString(), testing::HasSubstr(R"("First":{"MethodId":0)"));
    EXPECT_THROW(batch.Fill(R"({"first": 5})"s), engine::ArgumentError);
}

}  // namespace
