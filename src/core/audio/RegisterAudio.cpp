/*
 * Registers the audio types for reflection and connects named sounds to two engine parts, the data
 * reader and the buttons.
 */
#include "core/audio/Audio.h"
#include "core/audio/AudioActions.h"
#include "core/audio/AudioComponents.h"
#include "engine/assets/data/DataReader.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/controls/Button.h"

namespace VellPackage {

void RegisterAudio() {
  Register<AudioProvider>();
  Register<AudioSetting>();
  Register<PMAudio>();
  Register<PMBGM>();
  Register<AudioPlayOnEvent>();
  Register<AnimOption>();

  // An unknown sound shows as an entry for which IsNull() is true, so the answer is negated.
  DataReader::AddNameKind("sound", [](const std::string& name) { return !Audio::GetAudioData(name).IsNull(); });
  Button::SetSoundPlayer([](const std::string& name) { Audio::PlayOneShot(name); });
}

}  // namespace VellPackage
