/*
 * Keeps the action points of a scene and picks a free one for a person by weighted chance. Points
 * enter through RegistActionPoint, which gives them the uid that the lookup and the choice answer
 * with. The points carry the ownership marks themselves, so the manager can release them all or
 * just one person's. Both the list and the map must change together.
 */
#include "people/actions/FieldActionPointManager.h"

#include "core/utility/Utility.h"
#include "engine/scene/templates/Scenes.h"
#include "people/SharedControlAD.h"

namespace VellPackage::Tycoon::Adoptor {

Handle<FieldActionPointManager> FieldActionPointManager::Instance() {
  // The search runs only while the handle is empty, and its result is kept for later calls.
  if (!instance) instance = Scenes::FindComponent<FieldActionPointManager>();
  return instance;
}

void FieldActionPointManager::RegistActionPoint(Handle<FieldActionPoint> f) {
  // The uid comes first because it is the key in dict, and RemoveActionPoint later erases by the
  // same value.
  f->uid = MakeUID();
  dict.emplace(f->uid, f);
  list.push_back(f);
}

void FieldActionPointManager::RemoveActionPoint(Handle<FieldActionPoint> f) {
  dict.erase(f->uid);
  std::erase(list, f);
}

Handle<FieldActionPoint> FieldActionPointManager::GetFieldActionPoint(int uid) const {
  const auto found = dict.find(uid);
  return found == dict.end() ? nullptr : found->second;
}

void FieldActionPointManager::AllOwnerRelease() {
  for (const Handle<FieldActionPoint> point : list) {
    if (point) point->Release();
  }
}

void FieldActionPointManager::ReleaseAllOf(int peopleUID) {
  for (const Handle<FieldActionPoint> point : list) {
    if (point && point->ownedPeople == peopleUID) point->Release();
  }
}

int FieldActionPointManager::GetAvailableRandomActionUID(const Ref<People>& p, bool writeOwnedMark) {
  SharedControlAD& rules = *SharedControlAD::Instance;
  const int condition =
      p->IsClubPlayer() ? rules.GetCondition(rules.GetCharacer(p->charUID)) : SharedControlAD::kNeutralCondition;
  // Being tired bars only the points that cost condition. With condition 30 and 40 required, a
  // point with consumeCond 5 is refused and one with 0 stays open. People outside the club count
  // as neutral, at 100.
  const bool isTired = condition < rules.GetActRequireCond();
  return ChoosePoint(*p, writeOwnedMark, [isTired](Handle<FieldActionPoint> point) {
    return point->weight >= 1 && !(isTired && point->consumeCond > 0);
  });
}

int FieldActionPointManager::ChoosePoint(const People& person, bool writeOwnedMark,
                                         const std::function<bool(Handle<FieldActionPoint>)>& suits) {
  std::vector<Handle<FieldActionPoint>> candidates;
  std::vector<int> weights;
  for (const Handle<FieldActionPoint> point : list) {
    // Skipping the previous destination keeps a person from choosing the same point twice in a
    // row, even if it is the only free one.
    if (!point || point->isOwned || point->isSuspended || point->uid == person.prevDestinationID) continue;
    const int weight = person.IsClubPlayer() ? point->weight : point->subWeight;
    if (weight <= 0 || !suits(point)) continue;
    // Both vectors grow in step, so the index drawn from the weights also fits the candidates.
    candidates.push_back(point);
    weights.push_back(weight);
  }
  // 0 means that no point suits. The test must come before the draw, which would have nothing to
  // index.
  if (candidates.empty()) return 0;
  const Handle<FieldActionPoint> chosen = candidates[Utility::GetRandSelect(weights)];
  // Marking at once reserves the point while the person is still on the way. Otherwise a later
  // call could give it to someone else.
  if (writeOwnedMark) chosen->MarkOwned(person.uid);
  return chosen->uid;
}

}  // namespace VellPackage::Tycoon::Adoptor
