/*
 * Loads, stores and resets the player's volumes, language and frame rate through the preferences.
 * The asset supplies the defaults, except for the language, which follows the device's locale.
 */
#include "core/settings/PrefStandard.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Screen.h"
#include "engine/storage/Preferences.h"

namespace VellPackage {

void PrefStandard::Describe(TypeBuilder<PrefStandard>& type) {
  using T = PrefStandard;
  type.Base<PrefBase>();
  type.Fields<&T::volumeMasterDef, &T::volumeBGMDef, &T::volumeEffectDef, &T::sensitiveDef, &T::targetFpsDef>();
  type.Fields<&T::loginToSocialDef, &T::playerNickname, &T::loginToSocial>();
}

void PrefStandard::LoadPref() {
  volumeMaster = Preferences::GetFloat("volumeMaster", volumeMasterDef);
  volumeBGM = Preferences::GetFloat("volumeBGM", volumeBGMDef);
  volumeEffect = Preferences::GetFloat("volumeEffect", volumeEffectDef);
  language = Preferences::GetString("language", GetDefaultLanguage());
  targetFps = Preferences::GetInt("targetFps", targetFpsDef);
  // The field keeps a stored 0 while the screen gets the default: with 0 stored and a default of
  // 60, 60 is requested.
  Screen::SetTargetFrameRate(targetFps != 0 ? targetFps : targetFpsDef);
}

void PrefStandard::SavePref() {
  Preferences::SetFloat("volumeMaster", volumeMaster);
  Preferences::SetFloat("volumeBGM", volumeBGM);
  Preferences::SetFloat("volumeEffect", volumeEffect);
  Preferences::SetString("language", language);
  Preferences::SetInt("targetFps", targetFps);
  // A failed flush is only logged; the values in memory stay as they are.
  if (!Preferences::Flush()) LogWarning("The options could not be saved.");
}

void PrefStandard::ResetPref() {
  volumeMaster = volumeMasterDef;
  volumeBGM = volumeBGMDef;
  volumeEffect = volumeEffectDef;
  language = GetDefaultLanguage();
  targetFps = targetFpsDef;
  // SavePref does not write this one, so the reset lasts only as long as the loaded asset.
  loginToSocial = loginToSocialDef;
  SavePref();
}

}  // namespace VellPackage
