#pragma once

#include <string>

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

// The numbers of the voice engine. A provider may use further ones, which the host passes through.

namespace engine::sdk {

/// What a call answers at once. For one that has a completion, Success says only that the completion will
/// come.
enum class VoiceError {
    Success,
    InvalidArgument,
    WrongMode,
    Paused,
    NoMicrophone,
    NotRecording,
    NotPlaying,
    FileMissing,
    CannotPlay,
    AppInfoMissing = 4098,
    NotInitialized = 4105,
    EngineError = 4106,
};
BOOST_DESCRIBE_ENUM(VoiceError, Success, InvalidArgument, WrongMode, Paused, NoMicrophone, NotRecording,
                    NotPlaying, FileMissing, CannotPlay, AppInfoMissing, NotInitialized, EngineError)

/// How a request ended.
BOOST_DEFINE_ENUM_CLASS(VoiceCompletion, Success, Failed, TimedOut, NoServer)

BOOST_DEFINE_ENUM_CLASS(VoiceEvent, MicrophoneConnected, MicrophoneDisconnected, Interrupted,
                        InterruptionEnded)

BOOST_DEFINE_ENUM_CLASS(SpeechLanguage, China, Korean, English, Japanese)

enum class VoiceMode { RealTime, Messages, Translation, StreamingSpeech, HighQuality, StreamingTranslation };

/// The name of a completion, an event or a language, or its number when it has none.
template <class Code>
std::string NameOf(Code code) {
    const char* name = boost::describe::enum_to_string(code, nullptr);
    return name ? name : std::to_string(static_cast<int>(code));
}

}  // namespace engine::sdk
