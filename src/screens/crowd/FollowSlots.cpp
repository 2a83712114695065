/*
 * Keeps markers above the walkers in the town and handles taps on them. Each slot's Init stores
 * its person and then calls Follow, which ties the marker to the walker's node; PlaceMarkers
 * converts that node's position to canvas coordinates. A tap is ignored while a tutorial forbids
 * selection. Otherwise it opens a player, starts a recruitment or hands a request to the dialog,
 * mostly by storing the selection in shared state and then sending an event to the state machine.
 */
#include "screens/crowd/FollowSlots.h"

#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/sponsors/MediaTables.h"
#include "core/audio/Audio.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/canvas/Canvas.h"
#include "people/TycoonStateAD.h"
#include "people/actions/FieldActionStatUp.h"
#include "people/crowd/PeopleEntityControl.h"
#include "screens/crowd/MenuPeopleFollow.h"
#include "screens/hud/CoinCollectAnim.h"
#include "town/PrefTycoon.h"
#include "ui/modal/MenuModal.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void FollowSlot::Describe(TypeBuilder<FollowSlot>& type) {
  type.Base<UpdatableBehaviour>();
  type.Field<&FollowSlot::menu>();
}

// Selection is blocked as soon as the tutorial flag reaches 1.
bool FollowSlot::MaySelect() { return TutorialManager::Instance()->GetFlag("disablePeopleSelect") < 1; }

void FollowSlot::Greet(int genderType) { Audio::PlayOneShot(genderType == Appearance::kMale ? "selectM" : "selectF"); }

Handle<PeopleEntityControl> FollowSlot::Walker() const { return followTarget->GetComponent<PeopleEntityControl>(); }

void FollowSlot::Follow(Handle<Node> target) {
  trans = GetNode();
  followTarget = target;
  // Runs one late update at once, so the marker need not wait for the next frame. Subclasses
  // therefore store their person before calling Follow, as the player marker reads its player
  // while being placed.
  OnLateUpdate(0, 0, 0, 0);
}

// A walker that is only hidden keeps its marker; the crowd's removal of a walker takes the marker away.
void FollowSlot::PlaceMarkers() {
  constexpr Vec3 kHead(0, 1.5f, 0);
  constexpr float kLiftScale = -10000, kHeightInLifts = 4;
  // The target has gone, so the marker removes itself and nothing below touches the dead handle.
  if (!followTarget) return trans->Destroy();
  const Camera& camera = *mainCam;
  trans->SetAnchoredPosition(ToCanvas(camera, followTarget->WorldPosition() + kHead));
  // The lift grows as the field of view narrows or the camera comes nearer. With a field of view
  // of 50, a local z of -20 and an offset of 2, it is -10000 / -1000 * 2 = 20, which makes the
  // rectangle 80 high. A negative z is what makes the lift point upwards.
  const float lift = kLiftScale / (camera.fieldOfView * camera.GetNode()->LocalPosition().z) * menu->imgPosOffset;
  Icon()->SetLocalPosition({0, lift, 0});
  trans->SetSizeDelta({trans->SizeDelta().x, kHeightInLifts * lift});
}

void UIPlayerFollowSlot::Describe(TypeBuilder<UIPlayerFollowSlot>& type) {
  using T = UIPlayerFollowSlot;
  type.Base<FollowSlot>();
  type.Fields<&T::conditionImg, &T::imgTrans, &T::effectMark, &T::effectText, &T::effectMarkStartY,
              &T::effectMarkEndY>();
  type.Methods<&T::OnButtonSelect>();
}

void UIPlayerFollowSlot::Init(Ref<Player> shown, Handle<Node> target) {
  player = std::move(shown);
  charUID = player->uid;
  Follow(target);
  tween.Kill();
  tween2.Kill();
  // The listener is bound to this marker, so DoOnDisable has to take it off again.
  FieldActionStatUp::OnFieldActionStatUpRaise.AddListener(this, &UIPlayerFollowSlot::StatUpEffect);
}

void UIPlayerFollowSlot::DoOnDisable() { FieldActionStatUp::OnFieldActionStatUpRaise.RemoveListenersOf(this); }

void UIPlayerFollowSlot::PlaceMarkers() {
  FollowSlot::PlaceMarkers();
  conditionImg.Select(PlayerStats::GetConditionIndex(player->stats->currentCondition));
}

void UIPlayerFollowSlot::StatUpEffect(Ref<Character> character, EffectOptionTable table) {
  constexpr float kLetterWidth = 15, kMargins = 55, kSeconds = 1;
  // The event is raised for other characters too, so each marker picks out its own by uid.
  if (character->uid != charUID) return;
  const std::string text = table.ToString(EffectOption::kIconUp, " ", 0, 1);
  if (text.empty()) return;
  // A gain that arrives during the animation restarts it: both tweens are stopped, and position
  // and alpha are set back below.
  tween.Kill();
  tween2.Kill();
  effectMark->SetActive(true);
  effectText->SetText(text);
  // The width is based on the length of the kStarsUp text, not of the text on display. Four
  // characters give 15 * 4 + 55 = 115.
  const auto letters = static_cast<float>(table.ToString(EffectOption::kStarsUp, " ", 0, 1).size());
  effectMark->SetSizeDelta({kLetterWidth * letters + kMargins, effectMark->SizeDelta().y});
  effectMark->SetLocalPosition({0, effectMarkStartY, 0});
  const Handle<CanvasGroup> group = effectMark->GetComponent<CanvasGroup>();
  group->alpha = 1;
  // The movement and the fade last equally long, and the end of the movement hides the mark. The
  // InExpo ease keeps the mark almost opaque until late in the second.
  tween = Tween::LocalMoveY(effectMark, effectMarkEndY, kSeconds)
              .OnComplete(Bind(this, &UIPlayerFollowSlot::OnMarkAnimEnd));
  tween2 =
      Tween::Value(group, 1.f, 0.f, kSeconds, [group](float alpha) { group->alpha = alpha; }).SetEase(Ease::InExpo);
}

void UIPlayerFollowSlot::OnButtonSelect() {
  if (!MaySelect()) return;
  Greet(player->appearance->genderType);
  // The walker and the player are stored before the event is sent, so that its handlers find the
  // new selection.
  TycoonStateAD::selectedPeople = Walker();
  TycoonStateAD::SetSelectedPlayer(player);
  FsmEntity::SendEvent("SELECT_PEOPLE");
}

void UIRecruitFollowSlot::Describe(TypeBuilder<UIRecruitFollowSlot>& type) {
  type.Base<FollowSlot>();
  type.Fields<&UIRecruitFollowSlot::msgTrans, &UIRecruitFollowSlot::iBalloon>();
  type.Methods<&UIRecruitFollowSlot::OnButtonSelect>();
}

void UIRecruitFollowSlot::Init(Ref<People> person, Handle<Node> target) {
  constexpr Color kFormerPlayerColor = Color::FromHex(0xFFE14D);
  people = std::move(person);
  charUID = people->charUID;
  Follow(target);
  for (const Handle<Image> image : iBalloon)
    image->SetColor(charUID == People::kRecruit ? Color::White() : kFormerPlayerColor);
}

void UIRecruitFollowSlot::OnButtonSelect() {
  if (!MaySelect()) return;
  // The uid is copied before the call, so the lookup afterwards does not depend on what the call
  // does to the person. If there is no entry under it, the greeting is skipped, but the balloon
  // still goes.
  const int uid = people->uid;
  SharedControlSB::PeopleRecruit(people, Walker());
  if (const Ref<Player> offer = UserData::Instance->peopleEntryPlayer.GetOr(uid)) Greet(offer->appearance->genderType);
  GetNode()->Destroy();
}

void UISpecFollowSlot::Describe(TypeBuilder<UISpecFollowSlot>& type) {
  type.Base<FollowSlot>();
  type.Fields<&UISpecFollowSlot::msgTrans, &UISpecFollowSlot::reqIcon>();
  type.Methods<&UISpecFollowSlot::OnButtonSelect>();
}

void UISpecFollowSlot::Init(Ref<People> person, Handle<Node> target) {
  people = std::move(person);
  Follow(target);
  // Request ids count from 1, and 0 means no request: id 3 reads entry 2. MenuPeopleFollow creates
  // this marker only for ids above 0.
  const PeopleWant& request = *PeopleWant::list.at(people->reqID - 1);
  reqIcon->SetSprite(request.icon);
  reqIcon->SetColor(request.iconColor);
}

void UISpecFollowSlot::OnButtonSelect() {
  if (!MaySelect()) return;
  Greet(people->genderType);
  TycoonStateAD::selectedPeople = Walker();
  selectedSlot = this;
  FsmEntity::SendEvent("REQ_PEOPLE");
}

void UISpecFollowSlot::ActionRes(bool ok, int upFan, Cost reward) {
  this->reward = reward;
  this->upFan = upFan;
  // After a refusal the marker and the request stay, so the visitor can be tapped again.
  if (!ok) return FsmEntity::SendEvent("EXIT");
  // Captures values and the visitor's position but not this, because the marker is destroyed
  // before the modal is answered.
  const auto confirm = [upFan, reward, place = followTarget->WorldPosition()] { ConfirmDlg(upFan, reward, place); };
  // Clearing the id stops the walker from getting another request marker when the markers are
  // rebuilt.
  people->reqID = 0;
  GetNode()->Destroy();
  // The pooled menus are closed before the result modal opens, so the modal is not among them.
  // Both of its answers run the same callback, so the coins and the EXIT event follow either way.
  MenuManager::Instance->CloseAllMenuInPool();
  OpenModal("modal", {.title = Localization::Get("peopleWantResponse"),
                      .message = reward.ToStringFormat("{0} + {1}", true) + "\n" +
                                 Format("<sprite=\"points\" name=fan> + {0:n0}", upFan),
                      .yesCaption = Localization::Get("ok"),
                      .yesCallback = confirm,
                      .noCallback = confirm});
}

void UISpecFollowSlot::ConfirmDlg(int /*upFan*/, Cost reward, Vec3 visitorPosition) {
  constexpr float kFewestCoins = 5, kMostCoins = 15;
  // The answer paid the reward already; the coins only fly to the purse.
  CoinCollectAnim& collector = *CoinCollectAnim::Instance;
  const Range& range = PrefTycoon::Instance->specResReward;
  // The reward's place in the configured range sets the number of coins. In a range of 100 to 300,
  // a reward of 200 gives 0.5 and 10 coins, and 150 gives 0.25 and 7.5, cut to 7.
  const float share = InverseLerp(range.min, range.max, static_cast<float>(reward._cost));
  collector.PopCoin(visitorPosition, TruncateToInt(Lerp(kFewestCoins, kMostCoins, share)));
  FsmEntity::SendEvent("EXIT");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
