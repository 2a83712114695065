/*
 * Keeps four sample options in the preferences, with defaults that come from the asset. Init of
 * the base class calls LoadPref, which fills the working values; SavePref writes them back, and
 * ResetPref goes through SavePref so that the stored values follow the defaults.
 */
#include "core/settings/PrefSample.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/storage/Preferences.h"

namespace VellPackage {

void PrefSample::Describe(TypeBuilder<PrefSample>& type) {
  using T = PrefSample;
  type.Base<PrefBase>();
  // Only the defaults are asset data; the working values come from LoadPref.
  type.Fields<&T::sampleVolumeMasterDef, &T::sampleVolumeBGMDef, &T::sampleVolumeEffectDef, &T::sampleLanguageDef>();
}

void PrefSample::LoadPref() {
  // The "sample." prefix keeps these keys apart from those of PrefStandard, such as
  // "volumeMaster".
  sampleVolumeMaster = Preferences::GetFloat("sample.volumeMaster", sampleVolumeMasterDef);
  sameplVolumeBGM = Preferences::GetFloat("sample.volumeBGM", sampleVolumeBGMDef);
  sampleVolumeEffect = Preferences::GetFloat("sample.volumeEffect", sampleVolumeEffectDef);
  sampleLanguage = Preferences::GetString("sample.language", sampleLanguageDef);
}

void PrefSample::SavePref() {
  Preferences::SetFloat("sample.volumeMaster", sampleVolumeMaster);
  Preferences::SetFloat("sample.volumeBGM", sameplVolumeBGM);
  Preferences::SetFloat("sample.volumeEffect", sampleVolumeEffect);
  Preferences::SetString("sample.language", sampleLanguage);
}

void PrefSample::ResetPref() {
  sampleVolumeMaster = sampleVolumeMasterDef;
  sameplVolumeBGM = sampleVolumeBGMDef;
  sampleVolumeEffect = sampleVolumeEffectDef;
  sampleLanguage = sampleLanguageDef;
  SavePref();
}

}  // namespace VellPackage
