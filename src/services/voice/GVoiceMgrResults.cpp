/*
 * Connects the voice engine's results to the manager's own events. Subscribe ties one handler to
 * each engine event it listens to; the handler writes a log line and then raises the matching
 * event with the same arguments. Failures take the same path as successes, so listeners must look
 * at the completion code before they use the other arguments.
 */
#include <fmt/core.h>

#include "platform/base/Log.h"
#include "services/voice/GVoiceMgr.h"

namespace QXGAME::QXBoard {

using namespace engine;
using sdk::NameOf;
using sdk::VoiceEngine;

void GVoiceMgr::Subscribe() {
    // Adds one subscription. The argument types are left to the compiler, so one lambda serves
    // handlers with different signatures; a handler that doesn't fit its event fails to compile.
    const auto listen = [this](auto event, auto handler) {
        subscriptions_.Add(sVoiceEngine, event,
                           [self = Ref<GVoiceMgr>(this), handler](const auto&... arguments) {
                               // The callback holds a Ref instead of a bare `this`, and tests it
                               // on each call, so that a result arriving after the manager is gone
                               // is ignored.
                               if (self)
                                   (*self.*handler)(arguments...);
                           });
    };
    // Drops the subscriptions of an earlier Init. Without this, a second Init would connect each
    // handler twice and listeners would hear each result twice.
    subscriptions_.Cancel();
    listen(&VoiceEngine::onSpeechToText, &GVoiceMgr::OnSpeechToTextEvent);
    listen(&VoiceEngine::onStreamSpeechToText, &GVoiceMgr::OnStreamSpeechToTextEvent);
    listen(&VoiceEngine::onTextToSpeech, &GVoiceMgr::OnTextToSpeech);
    listen(&VoiceEngine::onUploaded, &GVoiceMgr::OnUploadReccordFileCompleteEvent);
    listen(&VoiceEngine::onDownloaded, &GVoiceMgr::OnDownloadRecordFileCompleteEvent);
    listen(&VoiceEngine::onMessageKey, &GVoiceMgr::OnApplyMessageKeyCompleteEvent);
    listen(&VoiceEngine::onPlayed, &GVoiceMgr::OnPlayRecordFilComplete);
    listen(&VoiceEngine::onEvent, &GVoiceMgr::OnEventUpdateEvent);
    listen(&VoiceEngine::onTextToSpeechFile, &GVoiceMgr::OnTextToSpeechFileEvent);
}

void GVoiceMgr::OnApplyMessageKeyCompleteEvent(Code code) {
    LogInfo(fmt::format("OnApplyMessageKeyCompleteEvent, code: {}", NameOf(code)));
    ApplyMessageKeyEvent.Raise(code);
}

void GVoiceMgr::OnTextToSpeech(Code code, Text text, Language lang, Text fileID) {
    LogInfo(fmt::format("OnTextToSpeech, code: {}, text: {}, lang: {}, filePath: {}", NameOf(code), text,
                        NameOf(lang), fileID));
    TextToSpeechEvent.Raise(code, text, lang, fileID);
}

void GVoiceMgr::OnTextToSpeechFileEvent(Code code, Text text, Language lang, Text filePath) {
    LogInfo(fmt::format("OnTextToSpeechFileEvent, code: {}, text: {}, filepath: {}", NameOf(code), text,
                        filePath));
    TextToSpeechFileEvent.Raise(code, text, lang, filePath);
}

// This event, the upload event and the download event share the type FileEvent, but not the
// meaning of its texts: here they are the file ID and the recognised text, there the path and the
// file ID. The compiler can't notice a mix-up.
void GVoiceMgr::OnSpeechToTextEvent(Code code, Text fileID, Text result) {
    LogInfo(
        fmt::format("OnSpeechToTextEvent, code: {},fileID: {}, result: {}", NameOf(code), fileID, result));
    SpeechToTextEvent.Raise(code, fileID, result);
}

// Carries two separate outcomes, the completion code and the engine's `error` number. Both are
// passed on, and neither is interpreted here.
void GVoiceMgr::OnStreamSpeechToTextEvent(Code code, int error, Text result, Text filePath) {
    LogInfo(fmt::format("OnStreamSpeechToTextEvent, code: {}, error: {}, result: {}, filePath: {}",
                        NameOf(code), error, result, filePath));
    StreamSpeechToTextEvent.Raise(code, error, result, filePath);
}

// The path comes first and the file ID second, as for downloads. SpeechToText and
// DownloadRecordedFile take such a file ID.
void GVoiceMgr::OnUploadReccordFileCompleteEvent(Code code, Text filePath, Text fileID) {
    LogInfo(fmt::format("OnUploadReccordFileCompleteEvent, code: {}, filepath: {}, fileid: {}", NameOf(code),
                        filePath, fileID));
    UploadRecordFileCompleteEvent.Raise(code, filePath, fileID);
}

void GVoiceMgr::OnDownloadRecordFileCompleteEvent(Code code, Text filePath, Text fileID) {
    LogInfo(fmt::format("OnDownloadRecordFileCompleteEvent, code: {}, filepath: {}, fileid: {}", NameOf(code),
                        filePath, fileID));
    DownloadRecordFileCompleteEvent.Raise(code, filePath, fileID);
}

// Has no completion code, unlike the results above: `event` itself says what happened, and `info`
// goes with it.
void GVoiceMgr::OnEventUpdateEvent(sdk::VoiceEvent event, Text info) {
    LogInfo(fmt::format("OnEventUpdateEvent, event: {}, info: {}", NameOf(event), info));
    EventUpdateEvent.Raise(event, info);
}

void GVoiceMgr::OnPlayRecordFilComplete(Code code, Text filePath) {
    LogInfo(fmt::format("OnPlayRecordFilComplete, code: {}, filePath: {}", NameOf(code), filePath));
    PlayRecordFilCompleteEvent.Raise(code, filePath);
}

void GVoiceMgr::OnMuteSwitchState(int state) {
    LogInfo(fmt::format("OnMuteSwitchState: {}", state));
    MuteSwitchEvent.Raise(state);
}

}  // namespace QXGAME::QXBoard
