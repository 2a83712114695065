#pragma once

#include <functional>
#include <unordered_map>

#include "people/actions/FieldActionPoint.h"
#include "people/crowd/People.h"

namespace VellPackage::Tycoon::Adoptor {

// Knows the action points of a house's scene, and chooses among them.
class FieldActionPointManager : public Component {
 public:
  // That of the loaded scene; empty outside houses.
  static Handle<FieldActionPointManager> Instance();

  int MakeUID() { return ++actionPointUID; }
  void RegistActionPoint(Handle<FieldActionPoint> f);
  void RemoveActionPoint(Handle<FieldActionPoint> f);
  // Empty for an unknown uid.
  Handle<FieldActionPoint> GetFieldActionPoint(int uid) const;
  void AllOwnerRelease();
  void ReleaseAllOf(int peopleUID);

  // A weighted choice among the free points but the person's last; 0 when there is none. `writeOwnedMark` takes it.
  virtual int GetAvailableRandomActionUID(const Ref<People>& p, bool writeOwnedMark);

 protected:
  // That choice, among the points that also pass `suits`.
  int ChoosePoint(const People& person, bool writeOwnedMark,
                  const std::function<bool(Handle<FieldActionPoint>)>& suits);

 private:
  static inline Handle<FieldActionPointManager> instance;

  std::unordered_map<int, Handle<FieldActionPoint>> dict;
  // In the order they were registered.
  std::vector<Handle<FieldActionPoint>> list;
  int actionPointUID = 0;
};

}  // namespace VellPackage::Tycoon::Adoptor
