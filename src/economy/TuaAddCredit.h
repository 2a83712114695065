#pragma once

#include "economy/Cost.h"
#include "ui/tutorial/TutorialAction.h"

namespace VellPackage {

// A tutorial step that grants in full each price that the player cannot pay.
class TuaAddCredit : public InstantTutorialAction {
 public:
  static void Describe(TypeBuilder<TuaAddCredit>& type);

  std::vector<Cost> addCredit;

 private:
  void Act() override;
};

}  // namespace VellPackage
