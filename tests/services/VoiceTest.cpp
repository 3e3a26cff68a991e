/*
 * Checks the Lua `voice` object against a recorded voice engine, in both directions. Lua calls are
 * compared with the calls that reach the engine, and events raised on the engine are compared with
 * what the Lua listeners hear and what the log says. Init is the dividing line: before it calls
 * are turned away, and after it they are passed on. The record is emptied by each reading, so an
 * expected text holds just the calls since the one before.
 */
#include "RecordedTest.h"

namespace {

using namespace test;
using VoiceTest = RecordedTest;

TEST_F(VoiceTest, PassesCallsOnOnlyAfterInit) {
    // Each Lua call stands beside the engine call it must become. Left-out arguments get defaults:
    // SpeechToText('id') becomes language 0 with 6000, while naming a language gives 15000. A bare
    // file name gets a folder in front, except in the form of DownloadRecordedFile that names its
    // own timeout, which passes "f" as it is.
    const std::pair<std::string, std::string> kCalls[] = {
        {"Pause()", "Pause()"},
        {"Resume()", "Resume()"},
        {"ResumeBGMPlay()", "ResumeBGMPlay()"},
        {"StopRecording()", "StopRecording()"},
        {"StopPlayFile()", "StopPlayFile()"},
        {"SetMode(42)", "SetMode(42)"},
        {"ApplyMessageKey(5)", "ApplyMessageKey(5)"},
        {"ApplyMessageKey('token', 6, 5)", "ApplyMessageKey(token,6,5)"},
        {"StartRecording('f')", "StartRecording(~/f)"},
        {"OnUploadFile('f')", "UploadRecordedFile(~/f,30000)"},
        {"SpeechToText('id')", "SpeechToText(id,0,6000)"},
        {"SpeechToText('id', 2)", "SpeechToText(id,2,15000)"},
        {"TextToSpeech('hi', 2, 1)", "TextToSpeech(hi,2,1,15000)"},
        {"TextToSpeechFile('hi', 2, 'f', 7)", "TextToSpeechFile(hi,2,~/f,7,1,0,15000)"},
        {"DownloadRecordedFile('id', 'f', true)", "DownloadRecordedFile(id,~/f,15000,true)"},
        {"DownloadRecordedFile('id', 'f', 5, false)", "DownloadRecordedFile(id,f,5,false)"},
        {"PlayRecordedFile('f')", "PlayRecordedFile(~/f)"},
    };
    Run("voice = GVoiceManager.Instance; assert(voice:GetEngine() == nil)");
    // Before Init each call returns 4106 and none may reach the engine. The empty record after the
    // loop proves that, and also that frames do not poll yet.
    for (const auto& [call, passed] : kCalls)
        EXPECT_EQ(Eval<int>("voice:" + call), 4106) << call;
    EXPECT_EQ(CallsOfFrames(1), "");

    EXPECT_EQ(CallsOf("voice:Init(); assert(voice:GetEngine() == Sdk.VoiceEngine.Instance)"),
              "EnableLog(true) SetAppInfo(9876543210,secret,opendid) Initialize() SetMode(3) "
              "ApplyMessageKey(30000)");
    // The same calls now return 77, so the result is no longer the 4106 of an object without Init.
    for (const auto& [call, passed] : kCalls)
        EXPECT_EQ(CallsOf("assert(voice:" + call + " == 77)"), passed);

    // Pausing and resuming reach the engine before any frame is stepped. After that there is one
    // Poll() for each frame.
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(CallsOfFrames(2), "Pause() Resume() Poll() Poll()");
}

TEST_F(VoiceTest, KeepsOnlySettingsInRange) {
    CallsOf(R"(
        voice = GVoiceManager.Instance
        voice:Init()
        function Speak(rate, volume, timeout)
            voice:SetVoiceRate(rate) voice:SetVoiceVolume(volume) voice:SetMsTimeout(timeout)
            voice:TextToSpeechFile('hi', 0, 'f', 0)
        end
    )");
    // The order of the rows matters, because a refused value leaves what an earlier row set: 4.5
    // and 11 leave the 4 and 10 of the row before. In Lua 0/0 is NaN, for which every ordered
    // comparison is false, so a check that only looks for values below or above the range would
    // let it in. The first pair is spelled out to give the list its element type.
    for (const auto& [given, kept] : {std::pair<std::string, std::string>("0.25, -10, 0", "0.25,-10,0"),
                                      {"0.2, -10.5, -1", "0.25,-10,0"},
                                      {"4, 10, 9", "4,10,9"},
                                      {"4.5, 11, 9", "4,10,9"},
                                      {"0/0, 0/0, 9", "4,10,9"}})
        EXPECT_EQ(CallsOf("Speak(" + given + ")"), "TextToSpeechFile(hi,0,~/f,0," + kept + ")");
    // The short form keeps its own 6000, while the form with a language follows SetMsTimeout,
    // which was last given 9.
    EXPECT_EQ(CallsOf("voice:SpeechToText('id') voice:SpeechToText('id', 0)"),
              "SpeechToText(id,0,6000) SpeechToText(id,0,9)");
}

TEST_F(VoiceTest, LogsAndRaisesEachResultOnceAfterASecondInit) {
    // The second Init must not subscribe to the engine again, or each listener would hear an event
    // twice. The listeners are kept in `heard` because unregistering takes the same function that
    // was registered.
    CallsOf(R"(
        voice, heard = GVoiceManager.Instance, {}
        voice:Init()
        voice:Init()
        for name in ([[ApplyMessageKey TextToSpeech TextToSpeechFile SpeechToText StreamSpeechToText EventUpdate
                       UploadRecordFile DownloadRecordFileComplete PlayRecordFilComplete]]):gmatch("%a+") do
            heard[name] = Hear(name)
            voice["Register" .. name .. "Event"](voice, heard[name])
        end
    )");
    const auto raiseAll = [&] {
        const auto code = sdk::VoiceCompletion::TimedOut;
        // 99 shows up in the log as a number, whereas TimedOut shows up by its name.
        voice_->onMessageKey.Raise(sdk::VoiceCompletion{99});
        voice_->onTextToSpeech.Raise(code, "a", sdk::SpeechLanguage::Korean, "b");
        voice_->onTextToSpeechFile.Raise(code, "a", sdk::SpeechLanguage::Korean, "b");
        voice_->onSpeechToText.Raise(code, "a", "b");
        voice_->onStreamSpeechToText.Raise(code, 7, "a", "b");
        voice_->onUploaded.Raise(code, "a", "b");
        voice_->onDownloaded.Raise(code, "a", "b");
        voice_->onEvent.Raise(sdk::VoiceEvent::Interrupted, "a");
        voice_->onPlayed.Raise(code, "a");
        voice_->onMuteSwitch.Raise(1);
        return Calls();
    };
    // The listeners get enumerators as numbers: TimedOut is 2 and Korean is 1. The mute switch is
    // raised too, but has neither a listener nor a log entry.
    EXPECT_EQ(raiseAll(),
              "ApplyMessageKey(99) TextToSpeech(2,a,1,b) TextToSpeechFile(2,a,1,b) SpeechToText(2,a,b) "
              "StreamSpeechToText(2,7,a,b) UploadRecordFile(2,a,b) DownloadRecordFileComplete(2,a,b) "
              "EventUpdate(2,a) PlayRecordFilComplete(2,a)");
    // A count of 2 would mean a doubled subscription.
    for (const char* line : {"OnApplyMessageKeyCompleteEvent, code: 99",
                             "OnTextToSpeech, code: TimedOut, text: a, lang: Korean, filePath: b",
                             "OnEventUpdateEvent, event: Interrupted, info: a"})
        EXPECT_EQ(TakeInfos(line), 1) << line;
    EXPECT_EQ(TakeInfos("OnMuteSwitchState"), 0);

    Run("for name, listener in pairs(heard) do voice['UnRegister' .. name .. 'Event'](voice, listener) end");
    EXPECT_EQ(raiseAll(), "");

    // The engine outlives the object, so destruction must take the subscription away.
    Run("Engine.DestroyImmediate(voice)");
    EXPECT_TRUE(voice_->onMessageKey.IsEmpty());
}

}  // namespace
