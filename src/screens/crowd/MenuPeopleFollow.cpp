/*
 * Creates and removes the markers that follow the walkers. On opening it builds markers for the
 * walkers already present, then listens to PeopleManager for those that come and go. A person's
 * kind decides both the prefab and the anchor node, and the same choice is repeated on removal to
 * find the marker again. OnDisabled takes off the listeners that Opening added.
 */
#include "screens/crowd/MenuPeopleFollow.h"

#include "club/career/UserData.h"
#include "core/utility/TransformExtension.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/templates/Templates.h"
#include "people/crowd/PeopleEntityControl.h"
#include "people/crowd/PeopleManager.h"
#include "screens/crowd/FollowSlots.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuPanel.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// Returns the slot of a new, active marker that has no person yet; the caller must run its Init
// straight away.
template <class Slot>
Handle<Slot> AddMarker(Handle<Node> prefab, Handle<Node> anchor) {
  const Handle<Node> marker = Instantiate(prefab, anchor);
  marker->SetAnchoredPosition(Vec2(0));
  marker->SetActive(true);
  return marker->GetComponent<Slot>();
}

}  // namespace

void MenuPeopleFollow::Describe(TypeBuilder<MenuPeopleFollow>& type) {
  using T = MenuPeopleFollow;
  type.Base<MenuImmediatly>();
  type.Fields<&T::playerFollowSlot, &T::recruitFollowSlot, &T::specFollowSlot, &T::anchorPlayer, &T::anchorRecruit,
              &T::anchorSpecReq, &T::imgPosOffset>();
}

void MenuPeopleFollow::Opening() {
  MenuImmediatly::Opening();
  screenArea = MenuManager::Instance->mainMenuPanel->CanvasSize();
  mainCam = Camera::Main();
  // Builds the markers after the canvas size and the camera have been stored, and before the
  // listeners are added.
  InitFollow();
  PeopleManager::OnNewPeopleInstace.AddListener(this, &MenuPeopleFollow::OnNewPeopleInstance);
  PeopleManager::OnPeopleRemove.AddListener(this, &MenuPeopleFollow::OnPeopleRemove);
  PeopleManager::OnPeopleManagerStart.AddListener(this, &MenuPeopleFollow::OnPeopleManagerStart);
  PeopleManager::OnPeopleManagerEnd.AddListener(this, &MenuPeopleFollow::OnPeopleManagerEnd);
}

void MenuPeopleFollow::OnDisabled() {
  PeopleManager::OnNewPeopleInstace.RemoveListenersOf(this);
  PeopleManager::OnPeopleRemove.RemoveListenersOf(this);
  PeopleManager::OnPeopleManagerStart.RemoveListenersOf(this);
  PeopleManager::OnPeopleManagerEnd.RemoveListenersOf(this);
}

// Empties the three anchors first, so a repeated call rebuilds the markers instead of doubling
// them. Without a PeopleManager the anchors stay empty.
void MenuPeopleFollow::InitFollow() {
  for (const Handle<Node> anchor : {anchorPlayer, anchorRecruit, anchorSpecReq})
    TransformExtension::ClearImmediate(anchor);
  if (!PeopleManager::Instance) return;
  for (const Handle<PeopleEntityControl> walker : PeopleManager::Instance->Walkers())
    OnNewPeopleInstance(walker->GetNode());
}

void MenuPeopleFollow::OnNewPeopleInstance(Handle<Node> t) {
  const Handle<PeopleEntityControl> walker = t->GetComponent<PeopleEntityControl>();
  if (!walker) return;
  const Ref<People>& person = walker->people;
  // The order of the cases matters: a club player comes first, then anyone else who is not a
  // passer-by, and only a passer-by is checked for a request. A passer-by without one gets no
  // marker, nor does a club player whose uid is not found in the team.
  if (person->IsClubPlayer()) {
    if (const Ref<Player> player = UserData::Instance->MyTeam()->GetPlayerFromUID(person->charUID))
      NewPlayerInstance(player, t);
  } else if (person->charUID != People::kPasserBy) {
    NewRecruitInstance(person, t);
  } else if (person->reqID > 0) {
    NewSpecInstance(person, t);
  }
}

// Must test in the same order as OnNewPeopleInstance, or a removal would search the wrong anchor.
// A null result means that the person has no marker to look for, as with a visitor whose request
// was answered and whose id is now 0.
Handle<Node> MenuPeopleFollow::AnchorOf(const People& person) const {
  if (person.IsClubPlayer()) return anchorPlayer;
  if (person.charUID != People::kPasserBy) return anchorRecruit;
  return person.reqID > 0 ? anchorSpecReq : Handle<Node>();
}

void MenuPeopleFollow::OnPeopleRemove(Handle<Node> t) {
  const Handle<PeopleEntityControl> walker = t->GetComponent<PeopleEntityControl>();
  const Handle<Node> anchor = walker && walker->people ? AnchorOf(*walker->people) : Handle<Node>();
  if (!anchor) return;
  const std::vector<Handle<Node>> markers = anchor->Children();
  // Searches from the last child to the first and stops at the first marker that follows this
  // node, so one marker at most is destroyed. The loop runs over a separate list of handles and
  // ends with the destruction.
  for (auto marker = markers.rbegin(); marker != markers.rend(); ++marker) {
    const Handle<FollowSlot> slot = (*marker)->GetComponent<FollowSlot>();
    if (slot && slot->followTarget == t) return (*marker)->DestroyNow();
  }
}

// The marker has to go under the anchor that AnchorOf names for this kind of person, since removal
// searches only there.
void MenuPeopleFollow::NewPlayerInstance(const Ref<Player>& player, Handle<Node> target) {
  AddMarker<UIPlayerFollowSlot>(playerFollowSlot, anchorPlayer)->Init(player, target);
}

void MenuPeopleFollow::NewRecruitInstance(const Ref<People>& people, Handle<Node> target) {
  AddMarker<UIRecruitFollowSlot>(recruitFollowSlot, anchorRecruit)->Init(people, target);
}

// The person's reqID must be above 0 here, because the slot's Init uses it to look up the icon.
void MenuPeopleFollow::NewSpecInstance(const Ref<People>& people, Handle<Node> target) {
  AddMarker<UISpecFollowSlot>(specFollowSlot, anchorSpecReq)->Init(people, target);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
