#pragma once

#include "core/frame/UpdatableBehaviour.h"

namespace VellPackage::Tycoon::Adoptor {

// The crowd of the loaded scene.
class PeopleManager : public UpdatableBehaviour {
 public:
  static void Describe(TypeBuilder<PeopleManager>& type);

  static inline Handle<PeopleManager> Instance;

  // Ends the action of whoever is performing there.
  virtual void ReleasePeopleFromActionPoint(int actionPointID);

  // The parent of every walker.
  Handle<Node> peopleAnchor;

 protected:
  void OnCreated() override { Instance = this; }
};

}  // namespace VellPackage::Tycoon::Adoptor
