#pragma once

#include "platform/sdk/VoiceEngine.h"
#include "platform/sdk/offline/PendingResults.h"

namespace engine::sdk {

/// A voice engine without a microphone and without a server. It keeps its state and checks its arguments; a
/// request to the server is taken, and completes with VoiceCompletion::NoServer.
class OfflineVoice final : public VoiceEngine {
public:
    void EnableLog(bool) override {}
    VoiceError SetAppInfo(Text appId, Text appKey, Text openId) override;
    VoiceError Initialize() override;

    VoiceError SetMode(VoiceMode mode) override;
    VoiceError Poll() override;
    VoiceError Pause() override { return SetPaused(true); }
    VoiceError Resume() override { return SetPaused(false); }
    VoiceError ResumeBGMPlay() override { return IfInitialized(VoiceError::NotPlaying); }

    VoiceError ApplyMessageKey(int msTimeout) override;
    VoiceError ApplyMessageKey(Text token, int timestamp, int msTimeout) override;

    VoiceError StartRecording(Text filePath) override;
    VoiceError StopRecording() override { return IfInitialized(VoiceError::NotRecording); }
    VoiceError UploadRecordedFile(Text filePath, int msTimeout) override;
    VoiceError DownloadRecordedFile(Text fileId, Text filePath, int msTimeout, bool permanent) override;
    VoiceError PlayRecordedFile(Text filePath) override;
    VoiceError StopPlayFile() override { return IfInitialized(VoiceError::NotPlaying); }

    VoiceError SpeechToText(Text fileId, SpeechLanguage language, int msTimeout) override;
    VoiceError TextToSpeech(Text text, SpeechLanguage language, int voiceType, int msTimeout) override;
    VoiceError TextToSpeechFile(Text text, SpeechLanguage language, Text filePath, int voiceType, float rate,
                                float volume, int msTimeout) override;

private:
    VoiceError IfInitialized(VoiceError answer) const;

    /// The answer, unless the engine's state or the arguments rule out a call about messages.
    VoiceError IfReady(bool validArguments, VoiceError answer) const;

    /// Posts the completion if the request can be taken.
    VoiceError Request(bool validArguments, Action completion);

    VoiceError SetPaused(bool paused);

    PendingResults results_;
    VoiceMode mode_ = VoiceMode::RealTime;
    bool hasAppInfo_ = false;
    bool initialized_ = false;
    bool paused_ = false;
};

}  // namespace engine::sdk
