#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Shows its mark for as long as the career cannot be saved, so that the player knows it all the time and not only from
// the one toast.
class UISaveFailMark : public Component {
 public:
  static void Describe(TypeBuilder<UISaveFailMark>& type);

  Handle<Node> mark;

 private:
  void Update() override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
