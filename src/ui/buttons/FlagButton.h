#pragma once

#include "core/Prelude.h"
#include "engine/widgets/controls/Button.h"

namespace VellPackage {

// A button whose taps only count while a flag, the running tutorial's or else the saved one, meets a condition.
class FlagButton : public Button {
 public:
  // Above and Below include `num` itself.
  enum class EnableCondition { Equal, Not, Above, Below };

  static void Describe(TypeBuilder<FlagButton>& type);

  void OnPointerClick(const PointerEvent& event) override;
  virtual bool ConditionCheck();

  std::string flagName;
  int num = 0;
  EnableCondition enableCondition = EnableCondition::Equal;
  bool disableOnTutorialState = false;
};

void Describe(EnumBuilder<FlagButton::EnableCondition>& type);

}  // namespace VellPackage
