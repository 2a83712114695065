#pragma once

#include "core/settings/Pref.h"

namespace VellPackage {

// The player's device options. Data gives the defaults; the values in force come from the preferences.
class PrefStandard : public Pref<PrefStandard> {
 public:
  static void Describe(TypeBuilder<PrefStandard>& type);

  void LoadPref() override;
  void SavePref() override;
  // Leaves the frame rate in force as it is.
  void ResetPref() override;

  float volumeMasterDef = 0, volumeBGMDef = 0, volumeEffectDef = 0;
  float sensitiveDef = 0;
  int targetFpsDef = 0;
  bool loginToSocialDef = false;
  std::string playerNickname;

  float volumeMaster = 0, volumeBGM = 0, volumeEffect = 0;
  std::string language;
  int targetFps = 0;           // 0 stands for the default.
  bool loginToSocial = false;  // Not kept in the preferences.
};

}  // namespace VellPackage
