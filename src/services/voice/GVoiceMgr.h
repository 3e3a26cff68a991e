#pragma once

#include <memory>
#include <string>

#include "core/MonoSingleton.h"
#include "platform/base/ConcurrentEvent.h"
#include "platform/sdk/VoiceEngine.h"
#include "services/Subscriptions.h"

namespace QXGAME::QXBoard {

/// The scripts' way to the SDK's voice engine. It polls the engine every frame, and logs each result and
/// passes it on unchanged (VoiceEngine.h names the arguments). A file name is one in the cache assets folder.
/// Before Init every call answers EngineError.
class GVoiceMgr final : public MonoSingleton<GVoiceMgr> {
public:
    using Text = const std::string&;
    using Error = engine::sdk::VoiceError;
    using Code = engine::sdk::VoiceCompletion;
    using Language = engine::sdk::SpeechLanguage;

    using KeyEvent = engine::ConcurrentEvent<Code>;
    using PlayEvent = engine::ConcurrentEvent<Code, Text>;
    using FileEvent = engine::ConcurrentEvent<Code, Text, Text>;
    using SpeechEvent = engine::ConcurrentEvent<Code, Text, Language, Text>;
    using StreamEvent = engine::ConcurrentEvent<Code, int, Text, Text>;
    using EngineEvent = engine::ConcurrentEvent<engine::sdk::VoiceEvent, Text>;

    /// Starts the engine and asks for the message key. It may be repeated; each result still arrives once.
    void Init();

    /// Null before Init.
    std::shared_ptr<engine::sdk::VoiceEngine> GetEngine() const { return sVoiceEngine; }

    Error Pause();
    Error Resume();
    Error ResumeBGMPlay();
    Error SetMode(engine::sdk::VoiceMode mode);
    Error ApplyMessageKey(int timeout);
    Error ApplyMessageKey(Text token, int timestamp, int timeout);
    Error StartRecording(Text fileName);
    Error StopRecording();
    Error OnUploadFile(Text fileName);
    Error DownloadRecordedFile(Text fileID, Text fileName, bool bPermanent);
    Error DownloadRecordedFile(Text fileID, Text filePath, int timeout, bool bPermanent);
    Error PlayRecordedFile(Text fileName);
    Error StopPlayFile();
    Error SpeechToText(Text fileID);

    // These three use the time-out that is set below, and the last also the rate and the volume.
    Error SpeechToText(Text fileID, Language lang);
    Error TextToSpeech(Text text, Language lang, int voiceType);
    Error TextToSpeechFile(Text text, Language lang, Text fileName, int voiceType);

    // Each ignores a value outside its range: 0.25 to 4, -10 to 10, and from 0.
    void SetVoiceRate(float rate);
    void SetVoiceVolume(float volume);
    void SetMsTimeout(int timeout);

    // Any thread. The callbacks run on the main thread, and are dropped when the application quits.
    void RegisterApplyMessageKeyEvent(KeyEvent::Listener callback) { ApplyMessageKeyEvent.Add(callback); }
    void UnRegisterApplyMessageKeyEvent(KeyEvent::Listener callback) {
        ApplyMessageKeyEvent.Remove(callback);
    }
    void RegisterTextToSpeechEvent(SpeechEvent::Listener callback) { TextToSpeechEvent.Add(callback); }
    void UnRegisterTextToSpeechEvent(SpeechEvent::Listener callback) { TextToSpeechEvent.Remove(callback); }
    void RegisterTextToSpeechFileEvent(SpeechEvent::Listener callback) {
        TextToSpeechFileEvent.Add(callback);
    }
    void UnRegisterTextToSpeechFileEvent(SpeechEvent::Listener callback) {
        TextToSpeechFileEvent.Remove(callback);
    }
    void RegisterSpeechToTextEvent(FileEvent::Listener callback) { SpeechToTextEvent.Add(callback); }
    void UnRegisterSpeechToTextEvent(FileEvent::Listener callback) { SpeechToTextEvent.Remove(callback); }
    void RegisterStreamSpeechToTextEvent(StreamEvent::Listener callback) {
        StreamSpeechToTextEvent.Add(callback);
    }
    void UnRegisterStreamSpeechToTextEvent(StreamEvent::Listener callback) {
        StreamSpeechToTextEvent.Remove(callback);
    }
    void RegisterUploadRecordFileEvent(FileEvent::Listener callback) {
        UploadRecordFileCompleteEvent.Add(callback);
    }
    void UnRegisterUploadRecordFileEvent(FileEvent::Listener callback) {
        UploadRecordFileCompleteEvent.Remove(callback);
    }
    void RegisterDownloadRecordFileCompleteEvent(FileEvent::Listener callback) {
        DownloadRecordFileCompleteEvent.Add(callback);
    }
    void UnRegisterDownloadRecordFileCompleteEvent(FileEvent::Listener callback) {
        DownloadRecordFileCompleteEvent.Remove(callback);
    }
    void RegisterEventUpdateEvent(EngineEvent::Listener callback) { EventUpdateEvent.Add(callback); }
    void UnRegisterEventUpdateEvent(EngineEvent::Listener callback) { EventUpdateEvent.Remove(callback); }
    void RegisterPlayRecordFilCompleteEvent(PlayEvent::Listener callback) {
        PlayRecordFilCompleteEvent.Add(callback);
    }
    void UnRegisterPlayRecordFilCompleteEvent(PlayEvent::Listener callback) {
        PlayRecordFilCompleteEvent.Remove(callback);
    }

private:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override { subscriptions_.Cancel(); }

    // In GVoiceMgrResults.cpp. The mute switch has a handler, but is not subscribed to.
    void Subscribe();
    void OnApplyMessageKeyCompleteEvent(Code code);
    void OnTextToSpeech(Code code, Text text, Language lang, Text fileID);
    void OnTextToSpeechFileEvent(Code code, Text text, Language lang, Text filePath);
    void OnSpeechToTextEvent(Code code, Text fileID, Text result);
    void OnStreamSpeechToTextEvent(Code code, int error, Text result, Text filePath);
    void OnUploadReccordFileCompleteEvent(Code code, Text filePath, Text fileID);
    void OnDownloadRecordFileCompleteEvent(Code code, Text filePath, Text fileID);
    void OnEventUpdateEvent(engine::sdk::VoiceEvent event, Text info);
    void OnPlayRecordFilComplete(Code code, Text filePath);
    void OnMuteSwitchState(int state);

    std::shared_ptr<engine::sdk::VoiceEngine> sVoiceEngine;
    float voiceRate = 1;
    float voiceVolume = 0;
    int msTimeout = 15000;
    Subscriptions subscriptions_;

    KeyEvent ApplyMessageKeyEvent;
    SpeechEvent TextToSpeechEvent;
    SpeechEvent TextToSpeechFileEvent;
    FileEvent SpeechToTextEvent;
    StreamEvent StreamSpeechToTextEvent;
    FileEvent UploadRecordFileCompleteEvent;
    FileEvent DownloadRecordFileCompleteEvent;
    EngineEvent EventUpdateEvent;
    PlayEvent PlayRecordFilCompleteEvent;
    engine::ConcurrentEvent<int> MuteSwitchEvent;
};

}  // namespace QXGAME::QXBoard
