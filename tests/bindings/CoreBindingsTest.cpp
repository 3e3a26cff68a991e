/*
 * Checks the script side of the core helpers, from preferences, logs and timers to bytes,
 * encryption, random numbers and files. Lua asserts inside Run do much of the checking, ErrorOf
 * gives the message of a chunk that must fail, and the C++ side inspects captured logs or ticks
 * the timers. Globals such as log and fetched carry results from one chunk to a later one;
 * Relaunch replaces the state that holds them.
 */
#include "core/time/TimeTickTools.h"
#include "platform/scene/Application.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/lua/LuaTest.h"

namespace {

using CoreBindingsTest = test::LuaTest;
using QXGAME::QXBoard::TimeTickTools;
using testing::HasSubstr;

TEST_F(CoreBindingsTest, PreferencesAndInputChecks) {
    engine::Application::Configure({test::TempPath("app"), test::TempPath("data")});
    // The fallback is returned until a value is saved, and nil is a valid fallback for text.
    // Success looks for the pattern anywhere, so "b" matches "abc".
    Run(R"(
        assert(GameDataUtils.GetInt("level", 7) == 7)
        GameDataUtils.SaveInt("level", 3)
        GameDataUtils.SaveFloat("volume", 0.5)
        GameDataUtils.SaveString("name", "李")
        assert(GameDataUtils.GetInt("level", 7) == 3 and GameDataUtils.GetFloat("volume", 1) == 0.5)
        assert(GameDataUtils.GetString("name", "") == "李" and GameDataUtils.GetString("other", nil) == nil)

        assert(InputHelper.CheckEmailFormat("a@b.cn") and InputHelper.CheckPasswordFormat("a12345"))
        assert(InputHelper.Success("abc", "b") and not InputHelper.CheckPhoneFormat("12345"))
    )");
    EXPECT_THAT(ErrorOf("InputHelper.Success('a', '(')"), HasSubstr("invalid pattern"));
}

TEST_F(CoreBindingsTest, TheLogTakesAnyValue) {
    Run(R"(
        QXGameLog.Log(nil)
        QXGameLog.LogWarning(12, {})
        QXGameLog.LogError(setmetatable({}, {__tostring = function() return "it" end}), Engine.SceneObject("Hero"))
    )");
    EXPECT_EQ(test::TakeInfos("nil"), 0);
    // nil is logged as an empty message and not as the word, so the bare prefix is what arrives.
    EXPECT_EQ(test::TakeInfos("<b><color=cyan>[日志.Info]</color></b> "), 1);
    EXPECT_EQ(test::TakeWarnings("<b><color=yellow>[日志.Warning]</color></b> 12"), 1);
    EXPECT_EQ(test::TakeErrors("<b><color=red>[日志.Error]</color></b> it (Hero)"), 1);
}

TEST_F(CoreBindingsTest, BaseResultIsMadeFromNothingTextOrATable) {
    // Values are converted to the field's type, so "4" becomes 4. In the output retCode, never
    // set, appears as 0, while retMsg, set to nil, is left out.
    Run(R"(
        assert(BaseResult().RetMsg == nil and BaseResult({retCode = "4"}).RetCode == 4)
        local result = BaseResult('{"methodId": 7, "retMsg": "ok"}')
        result.ThirdCode, result.RetMsg, result.ExtraJson = 2, nil, "x"
        assert(tostring(result) == '{"methodId":7,"retCode":0,"thirdCode":2,"extra_json":"x"}')
    )");
    EXPECT_THAT(ErrorOf("BaseResult('{')"), HasSubstr("json cannot be null"));
}

TEST_F(CoreBindingsTest, TimersSurviveErrorsAndTheirState) {
    // Removing a logs nothing, b is called because of true, c's removal hands 1.0 to note, and d
    // is called through the third argument. Removing own calls it, which adds g; the nested
    // removal inside finds the task and returns 1 without a second call, so the outer one returns
    // -1. All of that precedes the tick, in which e is paused, f adds its letter and the last
    // timer raises its error.
    Run(R"(
        local T = QXTimeTickTools
        log = ""
        local function add(name) return T.AddTimeTickTask(1, function() log = log .. name end, -1) end
        local function note(seconds) log = log .. seconds end
        assert(T.RemoveTimerTaskByID(add("a")) == 1 and T.RemoveTimerTaskByID(add("b"), true) == 1)
        assert(T.RemoveTimerTaskByID(add("c"), note) == 1 and T.RemoveTimerTaskByID(add("d"), nil, true) == 1)
        local own
        own = T.AddTimeTickTask(1, function() log = log .. "g" assert(T.RemoveTimerTaskByID(own, true) == 1) end, 1)
        assert(T.RemoveTimerTaskByID(own, true) == -1)
        T.PauseTimerTaskByID(add("e"), true)
        add("f")
        T.AddTimeTickTask(1, function() error("broken") end, 1)
    )");
    TimeTickTools::Tick(1);
    EXPECT_EQ(Eval<std::string>("log"), "b1.0dgf");
    EXPECT_EQ(test::TakeErrors("broken"), 1);
    EXPECT_THAT(ErrorOf("QXTimeTickTools.AddTimeTickTask(1, nil, 1)"), HasSubstr("needs a callback"));
    // f repeats without end, so it would be due again at the next tick; its callback must not
    // reach the closed state.
    Relaunch();
    TimeTickTools::Tick(1);
}

TEST_F(CoreBindingsTest, ClocksAndAddresses) {
    // os.time reads the fields as local time, so DateTimeNow has to be local too to fall between
    // the other two clocks. In "::1:80" the last colon separates the port.
    Run(R"(
        local before, now, after = os.time(), QXTimeTools.DateTimeNow(), QXTimeTools.ClientNowSeconds()
        local shown = os.time({year = now.Year, month = now.Month, day = now.Day,
                               hour = now.Hour, min = now.Minute, sec = now.Second})
        assert(before <= shown and shown <= after and QXTimeTools.OneDay == 86400000)

        assert(QXNetworkTools.ToIPEndPoint("::1:80").Port == 80 and #QXNetworkTools.GetAddressIPs() >= 0)
        assert(tostring(QXNetworkTools.ToIPEndPoint("10.0.0.1", 5)) == "10.0.0.1:5")
    )");
}

TEST_F(CoreBindingsTest, ANumberTakesTheFirstWidthItFits) {
    // The FF filling shows how far a write goes: 1 takes one byte, 258 is 0x0102 and takes two,
    // low byte first, and 65536 needs three but takes four. For the big-endian swap, 1 counts as
    // four bytes and gives 1 << 24, while 1 << 56 takes eight and gives 1.
    Run(R"(
        local B = QXByteTools
        for number, hex in pairs({[1] = "01FFFFFFFF", [258] = "0201FFFFFF", [65536] = "00000100FF"}) do
            local bytes = Engine.Bytes(string.rep("\xFF", 5))
            B.WriteTo(bytes, 0, number)
            assert(B.ToHex(bytes) == hex, hex)
        end
        assert(B.GetBigEndian(1) == 1 << 24 and B.GetBigEndian(1 << 56) == 1 and B.GetLittleEndian(1.5) == 1.5)
        assert(B.ToHex(10) == "0A" and B.ToHex("\n", "D3") == "010" and B.ToHex("ab", 1, 1) == "62")
        assert(B.ToStr(Engine.Bytes("abc"), 1, 2) == "bc" and B.Utf8ToStr("\xFF") == "\u{FFFD}")
    )");
}

TEST_F(CoreBindingsTest, TextTakesCbcAndBytesTakeCfb) {
    // The character is 3 bytes of UTF-8, padded to one 16-byte block, which Base64 writes as 24
    // characters. Bytes stay bytes: 3 become 16, and the zero in the middle survives the way back.
    Run(R"(
        local A, key = QXAESEncryptTool, string.rep("k", 32)
        assert(#A.Encrypt("文", key) == 24 and A.Decrypt(A.Encrypt("文", key), key) == "文")
        local bytes = A.Encrypt(Engine.Bytes("a\0b"), key)
        assert(#bytes == 16 and A.Decrypt(bytes, key):ToString() == "a\0b")
        assert(A.DecryptBytes_AesECB(A.EncryptString_AesECB("文", key), key) == "文")
    )");
    EXPECT_THAT(ErrorOf("QXAESEncryptTool.Encrypt('a', nil)"), HasSubstr("密钥不得为空"));
    EXPECT_THAT(ErrorOf("QXAESEncryptTool.Decrypt(Engine.Bytes(1), nil)"), HasSubstr("密钥必须为32位"));
}

TEST_F(CoreBindingsTest, TheGeneratorCanBeReplaced) {
    // Generators with the same seed agree on their first number, so RandInt32 must be the first
    // draw after the replacement. Weights may exceed 32 bits, and the index returned counts from
    // 0.
    Run(R"(
        local R = QXRandomTools
        R.random = Engine.Random(5)
        assert(R.RandInt32() == Engine.Random(5):Next() and #R.GetRandoms(3, 0, 3) == 3)
        assert(R.RandomByWeight({0}) == -1 and R.RandomByWeight(ListInt({0})) == 0)
        assert(R.RandomByWeight({0, 1 << 40}) == 1 and R.RandomByWeight({0, 0}, 10) == -1)
        assert(R.RandomArray_Len2({4, 5}) == 4 and not pcall(R.GetRandoms, 4, 0, 3))
        R.random = nil
        assert(not pcall(R.RandomBool))
    )");
}

TEST_F(CoreBindingsTest, FilesAreWrittenCopiedAndListed) {
    SetGlobal("top", test::TempPath("files"));
    // Folder a ends up with x.bin, empty.meta and sub/z.json. Leaving out .meta gives 2 copies for
    // b, while c takes the whole folder. One z.json each under a, b and c makes 3, so the refused
    // copy into a/sub left none behind. x.bin holds "ab", 2 bytes of the 3 offered, which the
    // fetched file must contain too.
    Run(R"(
        local F = QXFileTools
        assert(F.WriteBytesToFile(top .. "/a/x.bin", "abc", 2) == 0 and F.WriteBytesToFile(top .. "/y", "a", 2) == 1)
        assert(F.WriteBytesToFile(top .. "/a/empty.meta", nil, 5) == 0)
        assert(F.MakeJsonFile({list = {1, 2}}, top .. "/a/sub/z.json"))
        assert(F.ReadAllText(top .. "/a/sub/z.json") == select(2, F.MakeJson({list = {1, 2}})))
        local cycle = {}
        cycle[1] = cycle
        assert(F.MakeJson(cycle) == false and select(2, F.MakeJson(nil)) == "null")
        assert(F.DeleteFiles(top, nil) == false and F.WriteBytesToFile(nil, "a", 1) == 1)
        assert(#F.GetFileInfos(top .. "/d", true, nil) == 0 and not pcall(F.GetFileInfos, top, true, nil))

        local copies = 0
        assert(F.CopyDirectoryAllChildren(top .. "/a", top .. "/b", {".meta"}, nil, false,
                                          function() copies = copies + 1 end))
        assert(copies == 2 and F.CopyDirectoryAllChildren(top .. "/a", top .. "/c"))
        assert(F.CopyDirectoryAllChildren(top .. "/a", top .. "/a/sub/copy") == false)
        assert(#F.GetFiles(top .. "/b") == 1 and #F.GetFiles(top, "*.json", 1) == 3 and not F.GetFiles(top .. "/d"))
        local files = F.ExceptFiles(F.GetFileInfos(top .. "/b"), {".json"})
        assert(#files == 1 and files[1].Name == "x.bin" and files[1].Length == 2)

        Engine.StartTask(F.CopyStreamingAssetsToFile("file://" .. files[1].FullName, top .. "/fetched"),
                         function() fetched = F.ReadAllText(top .. "/fetched") end)
    )");
    EXPECT_EQ(test::TakeErrors("into itself"), 1);
    EXPECT_EQ(test::TakeErrors(""), 1);
    EXPECT_TRUE(test::StepUntil([&] { return Eval<bool>("fetched == 'ab'"); }));
}

}  // namespace
