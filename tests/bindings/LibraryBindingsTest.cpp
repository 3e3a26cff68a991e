/*
 * Checks the list, text and JSON types offered to scripts: positions count from 0, text is
 * measured in characters and not bytes, and bad positions or bad JSON raise errors.
 */
#include "support/lua/LuaTest.h"

namespace {

using testing::HasSubstr;
using LibraryBindingsTest = test::LuaTest;

TEST_F(LibraryBindingsTest, ListInt) {
    // Adding the list to itself gives 3 1 3 1, and inserting at 4, the end, adds 2. Remove takes
    // out just the first 3; sorted, 1 1 2 3 remains, and 7 replaces the first 1.
    Run(R"(
        list = ListInt({3, 1})
        list:AddRange(list)
        list:Insert(4, 2)
        assert(list:Remove(3) and not list:Remove(9) and list.Count == 4)
        list:Sort()
        list[0] = 7
        assert(table.concat(list:ToArray(), " ") == "7 1 2 3" and list:IndexOf(2) == 2 and list[3] == 3)
    )");
    for (const char* code : {"return list[4]", "list:RemoveAt(-1)", "list:Insert(5, 0)"})
        EXPECT_THAT(ErrorOf(code), HasSubstr("outside a list of 4"));
}

TEST_F(LibraryBindingsTest, StringCountsCharacters) {
    Run(R"(
        text = String("床前, 明月光, ok")
        assert(text.Length == 11 and text:IndexOf("明") == 4 and text:IndexOf(",", 3) == 7 and text:IndexOf("x") == -1)
        assert(text:Substring(4, 3) == "明月光" and text:Substring(11) == "" and text:Split(", ")[3] == "ok")
        assert(text:Replace(", ", "/") == "床前/明月光/ok" and String("aZ"):ToUpper() == "AZ")
    )");
    // The last character is at 10, so a length of 2 runs past the end.
    EXPECT_THAT(ErrorOf("text:Substring(10, 2)"), HasSubstr("String.Substring"));
}

TEST_F(LibraryBindingsTest, Json) {
    // The id is 2^53 + 1, which a double cannot hold, so integers must not pass through one.
    Run(R"(
        local value = QXJson.Deserialize('{"id": 9007199254740993, "tags": ["a", 1.5], "none": null}')
        assert(value.id == 9007199254740993 and value.tags[2] == 1.5 and value.none == nil)
        assert(QXJson.Serialize({list = ListInt({1}), text = "月\n"}) == '{"list":[1],"text":"月\\n"}')
        assert(QXJson.Serialize({1, 2.0, 0.1, 1e300, {["\n"] = false}}) == '[1,2.0,0.1,1e+300,{"\\n":false}]')
        assert(QXJson.Deserialize(QXJson.Serialize(Engine.Vector2(1, 2))).y == 2)
        assert(require("cjson").decode('{"a": [1]}').a[1] == 1 and not pcall(require("cjson").decode, "{"))
    )");
    EXPECT_THAT(ErrorOf("QXJson.Deserialize('{')"), HasSubstr("QXJson.Deserialize: invalid JSON"));
}

}  // namespace
