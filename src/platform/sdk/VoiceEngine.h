#pragma once

#include <string>

#include "platform/base/Event.h"
#include "platform/sdk/VoiceCodes.h"

namespace engine::sdk {

/// Voice messages and speech. Main thread only; the events are raised inside Poll and nowhere else.
class VoiceEngine {
public:
    using Text = const std::string&;

    virtual ~VoiceEngine() = default;

    Event<VoiceCompletion> onMessageKey;
    Event<VoiceCompletion, Text, Text> onUploaded;                          ///< File path, file id.
    Event<VoiceCompletion, Text, Text> onDownloaded;                        ///< File path, file id.
    Event<VoiceCompletion, Text> onPlayed;                                  ///< File path.
    Event<VoiceCompletion, Text, Text> onSpeechToText;                      ///< File id, result.
    Event<VoiceCompletion, int, Text, Text> onStreamSpeechToText;           ///< Error, result, file path.
    Event<VoiceCompletion, Text, SpeechLanguage, Text> onTextToSpeech;      ///< Text, language, file id.
    Event<VoiceCompletion, Text, SpeechLanguage, Text> onTextToSpeechFile;  ///< Text, language, file path.
    Event<VoiceEvent, Text> onEvent;
    Event<int> onMuteSwitch;

    virtual void EnableLog(bool enable) = 0;

    /// Comes before Initialize, which comes before everything below it. Both may be repeated.
    virtual VoiceError SetAppInfo(Text appId, Text appKey, Text openId) = 0;
    virtual VoiceError Initialize() = 0;

    virtual VoiceError SetMode(VoiceMode mode) = 0;
    virtual VoiceError Poll() = 0;
    virtual VoiceError Pause() = 0;
    virtual VoiceError Resume() = 0;
    virtual VoiceError ResumeBGMPlay() = 0;

    virtual VoiceError ApplyMessageKey(int msTimeout) = 0;
    virtual VoiceError ApplyMessageKey(Text token, int timestamp, int msTimeout) = 0;

    virtual VoiceError StartRecording(Text filePath) = 0;
    virtual VoiceError StopRecording() = 0;
    virtual VoiceError UploadRecordedFile(Text filePath, int msTimeout) = 0;
    virtual VoiceError DownloadRecordedFile(Text fileId, Text filePath, int msTimeout, bool permanent) = 0;
    virtual VoiceError PlayRecordedFile(Text filePath) = 0;
    virtual VoiceError StopPlayFile() = 0;

    virtual VoiceError SpeechToText(Text fileId, SpeechLanguage language, int msTimeout) = 0;
    virtual VoiceError TextToSpeech(Text text, SpeechLanguage language, int voiceType, int msTimeout) = 0;
    virtual VoiceError TextToSpeechFile(Text text, SpeechLanguage language, Text filePath, int voiceType,
                                        float rate, float volume, int msTimeout) = 0;
};

}  // namespace engine::sdk
