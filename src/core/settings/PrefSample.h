#pragma once

#include "core/settings/Pref.h"

namespace VellPackage {

// Shows how a settings asset keeps options in the preferences.
class PrefSample : public Pref<PrefSample> {
 public:
  static void Describe(TypeBuilder<PrefSample>& type);

  void LoadPref() override;
  void SavePref() override;
  void ResetPref() override;

  float sampleVolumeMasterDef = 0, sampleVolumeBGMDef = 0, sampleVolumeEffectDef = 0;
  std::string sampleLanguageDef;

  float sampleVolumeMaster = 0, sameplVolumeBGM = 0, sampleVolumeEffect = 0;
  std::string sampleLanguage;
};

}  // namespace VellPackage
