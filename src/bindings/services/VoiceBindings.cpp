#include "bindings/services/DescribedEnum.h"
#include "bindings/services/SdkBindings.h"
#include "bindings/services/ServiceBindings.h"
#include "platform/sdk/Provider.h"
#include "services/voice/GVoiceMgr.h"

namespace bindings {

using namespace engine::sdk;
using namespace QXGAME::QXBoard;
using Text = VoiceEngine::Text;

void BindGVoiceMgrAccessor(lua::State& state) {
    BindAccessor<GVoiceMgr>(state, "GVoiceManager");
}

void BindGVoiceMgr(lua::State& state) {
    lua::Class<GVoiceMgr>(state, "GVoiceMgr")
        .Method("Init", &GVoiceMgr::Init)
        .Method("GetEngine", &GVoiceMgr::GetEngine)
        .Method("Pause", &GVoiceMgr::Pause)
        .Method("Resume", &GVoiceMgr::Resume)
        .Method("ResumeBGMPlay", &GVoiceMgr::ResumeBGMPlay)
        .Method("SetMode", &GVoiceMgr::SetMode)
        .Method("ApplyMessageKey", lua::Pick<int>(&GVoiceMgr::ApplyMessageKey))
        .Method("ApplyMessageKey", lua::Pick<Text, int, int>(&GVoiceMgr::ApplyMessageKey))
        .Method("StartRecording", &GVoiceMgr::StartRecording)
        .Method("StopRecording", &GVoiceMgr::StopRecording)
        .Method("OnUploadFile", &GVoiceMgr::OnUploadFile)
        .Method("DownloadRecordedFile", lua::Pick<Text, Text, bool>(&GVoiceMgr::DownloadRecordedFile))
        .Method("DownloadRecordedFile", lua::Pick<Text, Text, int, bool>(&GVoiceMgr::DownloadRecordedFile))
        .Method("PlayRecordedFile", &GVoiceMgr::PlayRecordedFile)
        .Method("StopPlayFile", &GVoiceMgr::StopPlayFile)
        .Method("SpeechToText", lua::Pick<Text>(&GVoiceMgr::SpeechToText))
        .Method("SpeechToText", lua::Pick<Text, SpeechLanguage>(&GVoiceMgr::SpeechToText))
        .Method("TextToSpeech", &GVoiceMgr::TextToSpeech)
        .Method("TextToSpeechFile", &GVoiceMgr::TextToSpeechFile)
        .Method("SetVoiceRate", &GVoiceMgr::SetVoiceRate)
        .Method("SetVoiceVolume", &GVoiceMgr::SetVoiceVolume)
        .Method("SetMsTimeout", &GVoiceMgr::SetMsTimeout)
        .Method("RegisterApplyMessageKeyEvent", &GVoiceMgr::RegisterApplyMessageKeyEvent)
        .Method("UnRegisterApplyMessageKeyEvent", &GVoiceMgr::UnRegisterApplyMessageKeyEvent)
        .Method("RegisterTextToSpeechEvent", &GVoiceMgr::RegisterTextToSpeechEvent)
        .Method("UnRegisterTextToSpeechEvent", &GVoiceMgr::UnRegisterTextToSpeechEvent)
        .Method("RegisterTextToSpeechFileEvent", &GVoiceMgr::RegisterTextToSpeechFileEvent)
        .Method("UnRegisterTextToSpeechFileEvent", &GVoiceMgr::UnRegisterTextToSpeechFileEvent)
        .Method("RegisterSpeechToTextEvent", &GVoiceMgr::RegisterSpeechToTextEvent)
        .Method("UnRegisterSpeechToTextEvent", &GVoiceMgr::UnRegisterSpeechToTextEvent)
        .Method("RegisterStreamSpeechToTextEvent", &GVoiceMgr::RegisterStreamSpeechToTextEvent)
        .Method("UnRegisterStreamSpeechToTextEvent", &GVoiceMgr::UnRegisterStreamSpeechToTextEvent)
        .Method("RegisterUploadRecordFileEvent", &GVoiceMgr::RegisterUploadRecordFileEvent)
        .Method("UnRegisterUploadRecordFileEvent", &GVoiceMgr::UnRegisterUploadRecordFileEvent)
        .Method("RegisterDownloadRecordFileCompleteEvent",
                &GVoiceMgr::RegisterDownloadRecordFileCompleteEvent)
        .Method("UnRegisterDownloadRecordFileCompleteEvent",
                &GVoiceMgr::UnRegisterDownloadRecordFileCompleteEvent)
        .Method("RegisterEventUpdateEvent", &GVoiceMgr::RegisterEventUpdateEvent)
        .Method("UnRegisterEventUpdateEvent", &GVoiceMgr::UnRegisterEventUpdateEvent)
        .Method("RegisterPlayRecordFilCompleteEvent", &GVoiceMgr::RegisterPlayRecordFilCompleteEvent)
        .Method("UnRegisterPlayRecordFilCompleteEvent", &GVoiceMgr::UnRegisterPlayRecordFilCompleteEvent);
}

void BindSdkVoiceEngine(lua::State& state) {
    lua::Class<VoiceEngine>(state, "Sdk.VoiceEngine")
        .StaticReadOnly("Instance", [] { return Installed().voice; })
        .Method("EnableLog", &VoiceEngine::EnableLog)
        .Method("SetAppInfo", &VoiceEngine::SetAppInfo)
        .Method("Initialize", &VoiceEngine::Initialize)
        .Method("SetMode", &VoiceEngine::SetMode)
        .Method("Poll", &VoiceEngine::Poll)
        .Method("Pause", &VoiceEngine::Pause)
        .Method("Resume", &VoiceEngine::Resume)
        .Method("ResumeBGMPlay", &VoiceEngine::ResumeBGMPlay)
        .Method("ApplyMessageKey", lua::Pick<int>(&VoiceEngine::ApplyMessageKey))
        .Method("ApplyMessageKey", lua::Pick<Text, int, int>(&VoiceEngine::ApplyMessageKey))
        .Method("StartRecording", &VoiceEngine::StartRecording)
        .Method("StopRecording", &VoiceEngine::StopRecording)
        .Method("UploadRecordedFile", &VoiceEngine::UploadRecordedFile)
        .Method("DownloadRecordedFile", &VoiceEngine::DownloadRecordedFile)
        .Method("PlayRecordedFile", &VoiceEngine::PlayRecordedFile)
        .Method("StopPlayFile", &VoiceEngine::StopPlayFile)
        .Method("SpeechToText", &VoiceEngine::SpeechToText)
        .Method("TextToSpeech", &VoiceEngine::TextToSpeech)
        .Method("TextToSpeechFile", &VoiceEngine::TextToSpeechFile);
}

void BindSdkVoiceEvent(lua::State& state) {
    BindDescribedEnum<VoiceEvent>(state, "Sdk.VoiceEvent");
}

void BindSdkVoiceCompletion(lua::State& state) {
    BindDescribedEnum<VoiceCompletion>(state, "Sdk.VoiceCompletion");
}

void BindSdkSpeechLanguage(lua::State& state) {
    BindDescribedEnum<SpeechLanguage>(state, "Sdk.SpeechLanguage");
}

void BindSdkVoiceError(lua::State& state) {
    BindDescribedEnum<VoiceError>(state, "Sdk.VoiceError");
}

}  // namespace bindings
