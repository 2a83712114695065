#pragma once

#include "core/Prelude.h"
#include "engine/assets/Asset.h"

namespace VellPackage {

class PrefBase : public Asset {
 public:
  static constexpr const char* kFallbackLanguage = "english";

  static void Describe(TypeBuilder<PrefBase>& type);
  // Before the first scene: every asset of the folder "Pref" gets Init, and then every one gets OnInitEnd.
  static void OnLoad();
  // The name that the text table uses for the user's language; "english" for a language it has no name for.
  static std::string GetDefaultLanguage();

  virtual void Init() = 0;
  virtual void OnInitEnd() = 0;
};

// A settings asset. Those that hold options of the player also override the three Pref methods. Describe a subclass
// with `type.Base<PrefBase>()`.
template <class T>
class Pref : public PrefBase {
 public:
  static inline Handle<T> Instance;

  // A subclass that extends this calls it first.
  void Init() override {
    Instance = static_cast<T*>(this);
    LoadPref();
  }
  // Can rely on the Instance of every other kind of settings.
  void OnInitEnd() override {}

  virtual void LoadPref() {}
  virtual void SavePref() {}
  virtual void ResetPref() {}
};

}  // namespace VellPackage
