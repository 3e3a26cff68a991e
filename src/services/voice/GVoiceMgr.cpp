/*
 * Wraps the SDK's voice engine for recording, transfer, playback and speech conversion. Init
 * fetches the engine and must come first; until then the calls fall back to kNoEngine. A call's
 * return value only tells how the request itself went, while its result arrives later through the
 * handlers that Subscribe connects. Update polls the engine, and the handlers raise the events
 * that OnApplicationQuit empties.
 */
#include "services/voice/GVoiceMgr.h"

#include "core/Platform.h"
#include "platform/sdk/Provider.h"

namespace QXGAME::QXBoard {

using namespace engine;
using sdk::VoiceError;

namespace {

// The answer of each wrapper while sVoiceEngine is still null.
constexpr VoiceError kNoEngine = VoiceError::EngineError;

// Fixed limits in milliseconds, which SetMsTimeout does not change.
constexpr int kMessageKeyTimeoutMs = 30000;
constexpr int kUploadTimeoutMs = 30000;
constexpr int kDownloadTimeoutMs = 15000;
constexpr int kSpeechToTextTimeoutMs = 6000;

// Turns a bare name into a full path: "a.dat" becomes the cache assets folder plus "/a.dat". A
// name that already holds the full path would get the folder twice.
std::string PathOf(const std::string& fileName) {
    return Platform::CACHE_ASSETS_PATH() + "/" + fileName;
}

}  // namespace

void GVoiceMgr::Init() {
    const Settings& settings = Application::GetSettings();
    sVoiceEngine = sdk::Installed().voice;
    sVoiceEngine->EnableLog(true);
    sVoiceEngine->SetAppInfo(std::to_string(settings.gameId), settings.appKey, "opendid");
    sVoiceEngine->Initialize();
    // Needs sVoiceEngine to be set, and comes before the key request below so that its result
    // finds a handler.
    Subscribe();
    sVoiceEngine->SetMode(sdk::VoiceMode::StreamingSpeech);
    sVoiceEngine->ApplyMessageKey(kMessageKeyTimeoutMs);
}

VoiceError GVoiceMgr::Pause() {
    return sVoiceEngine ? sVoiceEngine->Pause() : kNoEngine;
}

VoiceError GVoiceMgr::Resume() {
    return sVoiceEngine ? sVoiceEngine->Resume() : kNoEngine;
}

VoiceError GVoiceMgr::ResumeBGMPlay() {
    return sVoiceEngine ? sVoiceEngine->ResumeBGMPlay() : kNoEngine;
}

VoiceError GVoiceMgr::SetMode(sdk::VoiceMode mode) {
    return sVoiceEngine ? sVoiceEngine->SetMode(mode) : kNoEngine;
}

VoiceError GVoiceMgr::ApplyMessageKey(int timeout) {
    return sVoiceEngine ? sVoiceEngine->ApplyMessageKey(timeout) : kNoEngine;
}

VoiceError GVoiceMgr::ApplyMessageKey(Text token, int timestamp, int timeout) {
    return sVoiceEngine ? sVoiceEngine->ApplyMessageKey(token, timestamp, timeout) : kNoEngine;
}

VoiceError GVoiceMgr::StartRecording(Text fileName) {
    return sVoiceEngine ? sVoiceEngine->StartRecording(PathOf(fileName)) : kNoEngine;
}

VoiceError GVoiceMgr::StopRecording() {
    return sVoiceEngine ? sVoiceEngine->StopRecording() : kNoEngine;
}

VoiceError GVoiceMgr::OnUploadFile(Text fileName) {
    return sVoiceEngine ? sVoiceEngine->UploadRecordedFile(PathOf(fileName), kUploadTimeoutMs) : kNoEngine;
}

// Takes a bare file name and resolves it, whereas the overload with a time-out expects the
// complete path and uses it as given.
VoiceError GVoiceMgr::DownloadRecordedFile(Text fileID, Text fileName, bool bPermanent) {
    return DownloadRecordedFile(fileID, PathOf(fileName), kDownloadTimeoutMs, bPermanent);
}

VoiceError GVoiceMgr::DownloadRecordedFile(Text fileID, Text filePath, int timeout, bool bPermanent) {
    return sVoiceEngine ? sVoiceEngine->DownloadRecordedFile(fileID, filePath, timeout, bPermanent)
                        : kNoEngine;
}

VoiceError GVoiceMgr::PlayRecordedFile(Text fileName) {
    return sVoiceEngine ? sVoiceEngine->PlayRecordedFile(PathOf(fileName)) : kNoEngine;
}

VoiceError GVoiceMgr::StopPlayFile() {
    return sVoiceEngine ? sVoiceEngine->StopPlayFile() : kNoEngine;
}

// Assumes Chinese speech and waits 6 seconds at most, whatever msTimeout says. The overload with a
// language follows msTimeout instead.
VoiceError GVoiceMgr::SpeechToText(Text fileID) {
    return sVoiceEngine ? sVoiceEngine->SpeechToText(fileID, Language::China, kSpeechToTextTimeoutMs)
                        : kNoEngine;
}

VoiceError GVoiceMgr::SpeechToText(Text fileID, Language lang) {
    return sVoiceEngine ? sVoiceEngine->SpeechToText(fileID, lang, msTimeout) : kNoEngine;
}

VoiceError GVoiceMgr::TextToSpeech(Text text, Language lang, int voiceType) {
    return sVoiceEngine ? sVoiceEngine->TextToSpeech(text, lang, voiceType, msTimeout) : kNoEngine;
}

VoiceError GVoiceMgr::TextToSpeechFile(Text text, Language lang, Text fileName, int voiceType) {
    if (!sVoiceEngine)
        return kNoEngine;
    return sVoiceEngine->TextToSpeechFile(text, lang, PathOf(fileName), voiceType, voiceRate, voiceVolume,
                                          msTimeout);
}

// Both ends count as valid: 0.25 and 4 are stored, while 4.5 leaves the earlier rate in place. NaN
// fails both comparisons and is ignored too. The caller gets no sign of a refusal.
void GVoiceMgr::SetVoiceRate(float rate) {
    if (rate >= 0.25f && rate <= 4)
        voiceRate = rate;
}

void GVoiceMgr::SetVoiceVolume(float volume) {
    if (volume >= -10 && volume <= 10)
        voiceVolume = volume;
}

// Zero is accepted and handed to the engine as it is. A change affects later requests only, since
// msTimeout is read when a request is made.
void GVoiceMgr::SetMsTimeout(int timeout) {
    if (timeout >= 0)
        msTimeout = timeout;
}

void GVoiceMgr::Update() {
    if (sVoiceEngine)
        sVoiceEngine->Poll();
}

// May arrive before Init: Pause and Resume then do nothing, and their answer is dropped here.
void GVoiceMgr::OnApplicationPause(bool paused) {
    if (paused)
        Pause();
    else
        Resume();
}

// Removes the listeners but keeps the engine subscriptions, which last until OnDestroy cancels
// them. A result that comes in between is still logged.
void GVoiceMgr::OnApplicationQuit() {
    MonoSingleton::OnApplicationQuit();
    ApplyMessageKeyEvent.Clear();
    TextToSpeechEvent.Clear();
    TextToSpeechFileEvent.Clear();
    SpeechToTextEvent.Clear();
    StreamSpeechToTextEvent.Clear();
    UploadRecordFileCompleteEvent.Clear();
    DownloadRecordFileCompleteEvent.Clear();
    EventUpdateEvent.Clear();
    PlayRecordFilCompleteEvent.Clear();
    MuteSwitchEvent.Clear();
}

}  // namespace QXGAME::QXBoard
