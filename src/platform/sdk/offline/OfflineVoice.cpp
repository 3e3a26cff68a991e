/*
 * Answers each voice call with a code at once and, for an accepted server request, queues a
 * completion that Poll raises later. IfReady checks initialisation, arguments, mode and pause in
 * that order, and the first failure decides the code. Request queues only on Success, so a refused
 * call raises no event. The mode starts as RealTime, so message calls answer WrongMode until
 * SetMode chooses another kind.
 */
#include "platform/sdk/offline/OfflineVoice.h"

#include <utility>

#include "platform/base/Files.h"

namespace engine::sdk {
namespace {

constexpr VoiceCompletion kNoServer = VoiceCompletion::NoServer;

// A range check: a language whose value lies outside China to Japanese is refused.
bool IsKnown(SpeechLanguage language) {
    return language >= SpeechLanguage::China && language <= SpeechLanguage::Japanese;
}

}  // namespace

// Only a server could judge the key, so a project that has none yet may still start the engine.
VoiceError OfflineVoice::SetAppInfo(Text appId, Text, Text openId) {
    // A later call with an empty id clears the flag, but an engine that is already initialised
    // stays so, because only Initialize consults it.
    hasAppInfo_ = !appId.empty() && !openId.empty();
    return hasAppInfo_ ? VoiceError::Success : VoiceError::AppInfoMissing;
}

VoiceError OfflineVoice::Initialize() {
    if (!hasAppInfo_)
        return VoiceError::AppInfoMissing;
    initialized_ = true;
    return VoiceError::Success;
}

VoiceError OfflineVoice::SetMode(VoiceMode mode) {
    // A bad mode leaves mode_ as it was. Before initialisation even a bad mode answers
    // NotInitialized, since the state outranks the arguments.
    if (mode < VoiceMode::RealTime || mode > VoiceMode::StreamingTranslation)
        return IfInitialized(VoiceError::InvalidArgument);
    if (initialized_)
        mode_ = mode;
    return IfInitialized(VoiceError::Success);
}

VoiceError OfflineVoice::Poll() {
    // Request queues nothing before initialisation, so on a fresh engine this finds an empty
    // queue.
    results_.Deliver();
    return IfInitialized(VoiceError::Success);
}

VoiceError OfflineVoice::ApplyMessageKey(int msTimeout) {
    return Request(msTimeout >= 0, [this] { onMessageKey.Raise(kNoServer); });
}

VoiceError OfflineVoice::ApplyMessageKey(Text token, int, int msTimeout) {
    // An empty token is refused ahead of mode and pause, the same order that IfReady keeps.
    return token.empty() ? IfInitialized(VoiceError::InvalidArgument) : ApplyMessageKey(msTimeout);
}

VoiceError OfflineVoice::StartRecording(Text filePath) {
    return IfReady(!filePath.empty(), VoiceError::NoMicrophone);
}

VoiceError OfflineVoice::UploadRecordedFile(Text filePath, int msTimeout) {
    // FileMissing is the last answer in line: an uninitialised engine, an empty path, a wrong mode
    // or a pause is reported first. The timeout is not looked at in this case.
    if (!FileExists(filePath))
        return IfReady(!filePath.empty(), VoiceError::FileMissing);
    return Request(msTimeout >= 0, [=, this] { onUploaded.Raise(kNoServer, filePath, ""); });
}

VoiceError OfflineVoice::DownloadRecordedFile(Text fileId, Text filePath, int msTimeout, bool) {
    // The completion passes the file path before the file id, the reverse of this method's
    // parameters.
    return Request(!fileId.empty() && !filePath.empty() && msTimeout >= 0,
                   [=, this] { onDownloaded.Raise(kNoServer, filePath, fileId); });
}

// Recordings are in a format that only their provider knows.
VoiceError OfflineVoice::PlayRecordedFile(Text filePath) {
    return IfReady(!filePath.empty(),
                   FileExists(filePath) ? VoiceError::CannotPlay : VoiceError::FileMissing);
}

VoiceError OfflineVoice::SpeechToText(Text fileId, SpeechLanguage language, int msTimeout) {
    return Request(!fileId.empty() && IsKnown(language) && msTimeout >= 0,
                   [=, this] { onSpeechToText.Raise(kNoServer, fileId, ""); });
}

VoiceError OfflineVoice::TextToSpeech(Text text, SpeechLanguage language, int, int msTimeout) {
    return Request(!text.empty() && IsKnown(language) && msTimeout >= 0,
                   [=, this] { onTextToSpeech.Raise(kNoServer, text, language, ""); });
}

VoiceError OfflineVoice::TextToSpeechFile(Text text, SpeechLanguage language, Text filePath, int, float rate,
                                          float volume, int msTimeout) {
    // Both ends of each range are allowed. NaN fails every comparison and so is refused as well.
    const bool validVoice = rate >= 0.25f && rate <= 4 && volume >= -10 && volume <= 10;
    return Request(!text.empty() && IsKnown(language) && !filePath.empty() && validVoice && msTimeout >= 0,
                   [=, this] { onTextToSpeechFile.Raise(kNoServer, text, language, filePath); });
}

VoiceError OfflineVoice::IfInitialized(VoiceError answer) const {
    return initialized_ ? answer : VoiceError::NotInitialized;
}

VoiceError OfflineVoice::IfReady(bool validArguments, VoiceError answer) const {
    if (!initialized_)
        return VoiceError::NotInitialized;
    if (!validArguments)
        return VoiceError::InvalidArgument;
    // Messages are refused in these two modes even while paused: a paused engine in RealTime
    // answers WrongMode, not Paused.
    if (mode_ == VoiceMode::RealTime || mode_ == VoiceMode::HighQuality)
        return VoiceError::WrongMode;
    return paused_ ? VoiceError::Paused : answer;
}

VoiceError OfflineVoice::Request(bool validArguments, Action completion) {
    // Success is passed in as the answer, so getting it back means that each check has passed.
    const VoiceError answer = IfReady(validArguments, VoiceError::Success);
    if (answer == VoiceError::Success)
        results_.Post(std::move(completion));
    return answer;
}

VoiceError OfflineVoice::SetPaused(bool paused) {
    // A pause before initialisation is not remembered, so the engine does not start out paused.
    paused_ = initialized_ && paused;
    return IfInitialized(VoiceError::Success);
}

}  // namespace engine::sdk
