#pragma once

#include "core/flags/Flag.h"
#include "engine/scene/Component.h"

namespace VellPackage {

// A sample of a component that is its own flag store: it sets one more numbered flag every two seconds.
class FlagTest : public Component, public IFlag {
 public:
  static void Describe(TypeBuilder<FlagTest>& type);

  std::vector<FlagEntity>& FlagArray() override { return flag; }

  std::vector<FlagEntity> flag;

 protected:
  void OnStart() override;

 private:
  void SetNextFlag();

  Flag flags;
  int counter = 0;
};

}  // namespace VellPackage
