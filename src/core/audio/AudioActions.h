#pragma once

#include "core/Prelude.h"
#include "engine/fsm/FsmAction.h"

namespace VellPackage {

// Plays a sound on entering its state.
class PMAudio : public FsmAction {
 public:
  static void Describe(TypeBuilder<PMAudio>& type);

  std::string audioName;
  float volume = 1;

 protected:
  void OnEnter() override;
};

// Fades to a piece of music, or with the empty name to silence, on entering its state.
class PMBGM : public FsmAction {
 public:
  static void Describe(TypeBuilder<PMBGM>& type);

  std::string bgmName;

 protected:
  void OnEnter() override;
};

}  // namespace VellPackage
