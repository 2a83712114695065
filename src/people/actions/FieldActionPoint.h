#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VellPackage::Tycoon::Adoptor {

class PeopleEntityControl;

// For the components beside an action point that run while someone performs there.
class IFieldActionPoint {
 public:
  virtual ~IFieldActionPoint() = default;
  virtual void StartAction(Handle<PeopleEntityControl> people) = 0;
  virtual void EndAction(Handle<PeopleEntityControl> people) = 0;
};

// A place in a room where one person does something: a seat, a machine, a shop's stand.
class FieldActionPoint : public Component {
 public:
  static void Describe(TypeBuilder<FieldActionPoint>& type);

  // Each picks one of its list at random.
  Handle<Node> EntrancePoint() const;
  Handle<Node> AlignPoint() const;

  void StartAction(Handle<PeopleEntityControl> people);
  void EndAction(Handle<PeopleEntityControl> people);
  void MarkOwned(int peopleUID);
  void Release();

  bool isDebug = false;
  int uid = 0;
  // Where a person stands before and after the action, and during it.
  std::vector<Handle<Node>> entransPoint, alignPoint;
  // The player may send someone here.
  bool isPlayerPointable = false;
  Handle<Node> pointMarkerAnchor;
  std::string animationName;
  bool animRandomStart = false;

  bool isOwned = false;
  int ownedPeople = 0;
  bool isSuspended = false;

  // How likely it is chosen by the club's players, and by everyone else.
  int weight = 1, subWeight = 1;
  // In seconds: the mean, and the width of the range around it.
  float actionTime = 3, actionTimeSpread = 0;
  int consumeCond = 0;

 protected:
  void OnCreated() override;
};

}  // namespace VellPackage::Tycoon::Adoptor
