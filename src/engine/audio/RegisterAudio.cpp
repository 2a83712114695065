/*
 * Makes the clip, mixer and source types known to the reflection system in one call.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void RegisterAudio() {
  Register<AudioClip>();
  Register<AudioMixer>();
  Register<AudioSource>();
}

}  // namespace engine
