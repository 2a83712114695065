/*
 * Reads a clip's data into its score and then takes the length from it, so the score must come
 * first.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/data/DataReader.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
  type.Base<Asset>();
  type.Folder("Sound");
  type.Reader<&AudioClip::Read>();
}

void AudioClip::Read(const Data& data, DataReader& reader) {
  reader.Read(score_, data);
  seconds_ = score_.Seconds();
}

}  // namespace engine
