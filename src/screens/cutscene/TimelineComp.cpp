/*
 * Casts players in cut-scene timelines. Init walks the given list by place, fills each anchor with
 * a figure, dresses it and binds it to that place's track. The derived classes hook in through
 * virtual calls: one adds props after the casting, the other chooses the figure's prefab.
 */
#include "screens/cutscene/TimelineComp.h"

#include "club/Lists.h"
#include "club/career/UserData.h"
#include "core/utility/TransformExtension.h"
#include "engine/animation/timeline/TimelinePlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "people/figures/PlayerEntityOutfit.h"
#include "town/PrefTycoon.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void TimelineComp::CharacterSlot::Describe(TypeBuilder<CharacterSlot>& type) {
  type.Fields<&CharacterSlot::trackNum, &CharacterSlot::anchor>();
}

void TimelineComp::Describe(TypeBuilder<TimelineComp>& type) {
  type.Base<Component>();
  type.Fields<&TimelineComp::animPD, &TimelineComp::charSlot, &TimelineComp::outfitMode>();
}

Handle<Node> TimelineComp::GetModel(const Ref<Player>&) const { return PrefTycoon::Instance->maleTimelinePrefab; }

void TimelineComp::Init(const PlayerList& player) {
  for (size_t i = 0; i < player.size(); ++i) {
    // More players than places makes at() throw; with fewer, the remaining places keep what they
    // had.
    const CharacterSlot& place = charSlot.at(i);
    if (!player[i]) {
      TransformExtension::Clear(place.anchor);
      continue;
    }
    const Handle<Node> figure = TransformExtension::FillObject(place.anchor, GetModel(player[i]));
    figure->SetActive(true);
    Dress(*figure, *player[i]);
    animPD->Bind(place.trackNum, figure);
  }
}

void TimelineComp::InitWithRandomPlayers() {
  // The pool is a copy, so drawing from it leaves the club's roster intact. When it runs dry, null
  // fills the rest: two players for three places give two figures and one cleared place.
  PlayerList pool = UserData::Instance->MyTeam()->allPlayer, cast;
  while (cast.size() < charSlot.size()) cast.push_back(pool.empty() ? nullptr : TakeRandom(pool));
  Init(cast);
}

void TimelineComp::Dress(Node& figure, const Player& player) const {
  const Handle<PlayerEntityOutfit> outfit = figure.GetComponent<PlayerEntityOutfit>();
  // A figure without an outfit stays as its prefab made it, including its layer.
  if (!outfit) return;
  outfit->Init(player.appearance, 0);
  if (outfitMode == PlayerEntityOutfit::kUniform) {
    outfit->UpdateModel(outfitMode, false, false, false, false);
  } else if (outfitMode == PlayerEntityOutfit::kOwnClothes || outfitMode == PlayerEntityOutfit::kUnderwear) {
    outfit->UpdateModel(outfitMode);
  }
  outfit->ChangeLayerMask("UI");
}

void TimelineWithObjComp::SupportObj::Describe(TypeBuilder<SupportObj>& type) {
  type.OptionalFields<&SupportObj::objs>();
}

void TimelineWithObjComp::SupportObj::Show(bool shown) const {
  for (const Handle<Node> prop : objs) {
    if (prop) prop->SetActive(shown);
  }
}

void TimelineWithObjComp::Describe(TypeBuilder<TimelineWithObjComp>& type) {
  type.Base<TimelineComp>();
  type.Field<&TimelineWithObjComp::supportObjs>();
}

void TimelineWithObjComp::Init(const PlayerList& player) {
  TimelineComp::Init(player);
  // Two passes, since places may share a prop.
  for (const SupportObj& props : supportObjs) props.DisableObj();
  // Stops at the shorter list: three players with two prop sets show props for the first two
  // places at most. The props of places beyond the list stay hidden.
  for (size_t i = 0; i < std::min(player.size(), supportObjs.size()); ++i) {
    if (player[i]) supportObjs[i].EnableObj();
  }
}

void TrainingTimelineComp::Describe(TypeBuilder<TrainingTimelineComp>& type) {
  type.Base<TimelineWithObjComp>();
  type.OptionalFields<&TrainingTimelineComp::malePrefab, &TrainingTimelineComp::femalePrefab>();
}

// Each gender falls back separately, so a course may bring only one prefab. The player must not be
// null; Init asks only for filled places.
Handle<Node> TrainingTimelineComp::GetModel(const Ref<Player>& p) const {
  const PrefTycoon& pref = *PrefTycoon::Instance;
  if (p->appearance->genderType != 0) return femalePrefab ? femalePrefab : pref.femaleTimelinePrefab;
  return malePrefab ? malePrefab : pref.maleTimelinePrefab;
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
