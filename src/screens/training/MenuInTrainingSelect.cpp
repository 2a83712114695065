/*
 * Runs the page where a player and a course are picked and the training is started. The choice
 * itself lives in MenuTraining: rows and buttons change it there, and its events come back to
 * redraw the marks, the portraits, the course and the prices. The paid buttons go through
 * PayAndTrain and the rewarded video through a callback, and both end in ActionTraining. That
 * trains the players, opens the result modal, and then frees the slots, in this order, because the
 * modal reads the shared choice while it opens.
 */
#include "screens/training/MenuInTrainingSelect.h"

#include "club/Lists.h"
#include "club/SharedControlSB.h"
#include "club/houses/TrainingRun.h"
#include "core/audio/Audio.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "economy/ads/RewardAds.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "people/TycoonStateAD.h"
#include "screens/Paying.h"
#include "screens/cards/UIPlayerSlot.h"
#include "screens/club/ClubScreens.h"
#include "town/field/Field.h"
#include "town/field/House.h"
#include "ui/modal/MenuModal.h"
#include "ui/toast/Toast.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

using Results = MenuInTrainingSelect::Results;

constexpr int kTenfold = 10;

// The town's shortcut offers what its best training house does.
int OfferingHouseGrade() {
  // In the "dirTraining" state the page was not entered from a house, so selectedHouse is not
  // consulted there.
  if (FsmEntity::ActiveStateName() != "dirTraining") return TycoonState::Instance->selectedHouse->Const()->grade;
  return BestTrainingHouseGrade();
}

MenuInTrainingSelect::TrainingResult Train(const Ref<Player>& player, const Training& course, int runs) {
  TrainingOutcome outcome = TrainPlayer(player, course, runs);
  return {outcome.grade, {}, std::move(outcome.change)};
}

// The keys run from 1 for the best average grade to 5 for the worst.
std::string Verdict(const Results& results) {
  constexpr int kWorst = 5;
  float sum = 0;
  for (const auto& [uid, result] : results) sum += static_cast<float>(result.grade);
  // The average is rounded up, in the players' favour: grades 3 and 4 give 3.5, then 4, and so key
  // 1. A single grade 0 gives key 5. The results must not be empty, or this divides by zero.
  const int average = CeilToInt(sum / static_cast<float>(results.size()));
  return Localization::Get(Format("trainingResult{0}", kWorst - average));
}

void PayAndTrain(int runs) {
  const Training* course = MenuTraining::SelectedTraining();
  // Checked before paying, because ActionTraining returns without doing anything when nobody is
  // picked, and the price would already be gone.
  if (MenuTraining::GetTrainingPlayerNum() == 0) return;
  if (PayOrWaiveInTutorial(MenuTraining::PriceOf(*course, runs))) MenuInTrainingSelect::ActionTraining(course, runs);
}

}  // namespace

void UITrainingPlayerSelectSlot::Describe(TypeBuilder<UITrainingPlayerSelectSlot>& type) {
  using T = UITrainingPlayerSelectSlot;
  type.Base<Component>();
  type.Fields<&T::slot, &T::stateTab>();
  type.Methods<&T::OnButtonSelect>();
}

void UITrainingPlayerSelectSlot::Init(Ref<Player> player, bool isSelected) {
  _player = std::move(player);
  UpdateSelectState(isSelected);
  slot->Init(_player, false);
}

void UITrainingPlayerSelectSlot::UpdateSelectState(bool isSelected) {
  _isSelected = isSelected;
  stateTab.Select(isSelected ? 1 : 0);
}

void UITrainingPlayerSelectSlot::OnButtonSelect() {
  constexpr int kLastCareerPhase = 4;
  // A second press on a picked player takes him out again. The row does not change its own mark
  // here; the event raised by MenuTraining reaches it through UpdateSelectedMark.
  if (_isSelected) return MenuTraining::RemoveTrPlayerSlot(_player);
  MenuTraining::AddTrPlayerSlot(_player);
  // The notice comes after the pick and does not undo it.
  if (_player->GetPeakState() == kLastCareerPhase) SharedControlSB::ModalNoticePeakStatePlayer();
}

void UITrainingSlot::Describe(TypeBuilder<UITrainingSlot>& type) {
  using T = UITrainingSlot;
  type.Base<Component>();
  type.Fields<&T::titleText, &T::descText, &T::effectText, &T::levelText, &T::cost, &T::tenCost, &T::trainingImg>();
}

void UITrainingSlot::Init(const Training* training) {
  titleText->SetText(Localization::Get(training->nameCode));
  descText->SetText(Localization::Get(training->descCode));
  trainingImg->SetSprite(training->showcaseSpr);
  effectText->SetText(
      EffectOptionTable(training->effectOption).ToString(EffectOption::kIconNameAmount, "\n", training->grade, 1));
  // Both prices depend on how many players are picked at this moment, so the slot has to be
  // initialised again whenever the choice changes; UpdateSelectedFaceAndMedia does so.
  cost.SetCost(MenuTraining::PriceOf(*training, 1));
  tenCost.SetCost(MenuTraining::PriceOf(*training, kTenfold));
  levelText->SetText(Format("Lv {0}", training->TrainingAvailableLevel + 1));
}

void MenuInTrainingSelect::Describe(TypeBuilder<MenuInTrainingSelect>& type) {
  using T = MenuInTrainingSelect;
  type.Base<MenuImmediatly>();
  type.Fields<&T::slotPrafab, &T::playerList, &T::stateTab, &T::selectedFace, &T::trainingSlot>();
  type.Methods<&T::OnButtonAdNext, &T::OnButtonAdPrev, &T::OnButtonCancel, &T::OnButtonRemoveAt, &T::OnButtonTraining,
               &T::OnButtonTenTraining, &T::OnButtonRewardAdTraining, &T::OnScrollUpdate>();
}

// Chooses the first course of the house's grade, draws everything once, and only then starts
// listening. The course must be set before the drawing, since UpdateSelectedFaceAndMedia passes it
// on to be dereferenced. A grade without courses would throw at the first lookup.
void MenuInTrainingSelect::Opening() {
  MenuImmediatly::Opening();
  trainingList = Training::trainingOfGrade.at(OfferingHouseGrade());
  MenuTraining::SetSelectedTraining(trainingList.at(0));
  UpdateUI();
  UpdateSelectedFaceAndMedia();
  MenuTraining::OnTrSelectedChange.AddListener(this, &MenuInTrainingSelect::UpdateSelectedFaceAndMedia);
  MenuTraining::OnTrSelectedChange.AddListener(this, &MenuInTrainingSelect::UpdateSelectedMark);
  MenuTraining::OnSelectedTraining.AddListener(this, &MenuInTrainingSelect::UpdateTraining);
}

// The events are static and outlive the page, so every listener added in Opening is taken off
// here. A new listener there needs its counterpart here.
void MenuInTrainingSelect::OnDisabled() {
  MenuTraining::OnTrSelectedChange.RemoveListener(this, &MenuInTrainingSelect::UpdateSelectedFaceAndMedia);
  MenuTraining::OnTrSelectedChange.RemoveListener(this, &MenuInTrainingSelect::UpdateSelectedMark);
  MenuTraining::OnSelectedTraining.RemoveListener(this, &MenuInTrainingSelect::UpdateTraining);
}

void MenuInTrainingSelect::UpdateUI() {
  const PlayerList candidates = SharedControlSB::MakeTrainingPlayerList();
  // Players who can no longer be trained lose their slots before the rows are built, so that the
  // marks below fit the cleaned choice. This raises no event, so the portraits are not redrawn by
  // it.
  MenuTraining::CheckTrList(candidates);
  playerList.UpdateList(slotPrafab, std::ssize(candidates), [&](int i, Handle<UITrainingPlayerSelectSlot> row) {
    row->Init(candidates[i], MenuTraining::IsTrSelected(candidates[i]));
  });
}

void MenuInTrainingSelect::ShowTrainees(const std::vector<Handle<TextureImage>>& faces) {
  const PlayerList& slots = MenuTraining::trSelectedPlayer;
  for (size_t j = 0; j < faces.size(); ++j) {
    // There may be more images than slots; those beyond the last slot are treated like free ones
    // and hidden.
    const Ref<Player> player = j < slots.size() ? slots[j] : nullptr;
    faces[j]->SetActive(static_cast<bool>(player));
    if (player) ShowPortrait(*faces[j], player->uid, player->appearance);
  }
}

void MenuInTrainingSelect::UpdateSelectedFaceAndMedia() {
  const bool isPicked = MenuTraining::GetTrainingPlayerNum() > 0;
  stateTab.Select(isPicked ? 1 : 0);
  ShowTrainees(selectedFace);
  // Redrawn although the course is the same, because its prices follow the number of players.
  UpdateTraining(MenuTraining::SelectedTraining());
  if (isPicked) AdvanceTutorialIn("tutoTraining.trainingSelectPlayer");
}

// Updates the marks on the existing rows instead of rebuilding the list. All rows are visited,
// since a new pick also unmarks the player who was replaced.
void MenuInTrainingSelect::UpdateSelectedMark() {
  for (const Handle<Node> node : playerList.transList) {
    const Handle<UITrainingPlayerSelectSlot> row = node->GetComponent<UITrainingPlayerSelectSlot>();
    row->UpdateSelectState(MenuTraining::IsTrSelected(row->GetPlayer()));
  }
}

void MenuInTrainingSelect::TurnPage(int step) {
  const int count = std::ssize(trainingList);
  const int shown = IndexIn(trainingList, MenuTraining::SelectedTraining());
  // Adding count keeps the index from going negative, so paging wraps both ways: with 5 courses, a
  // step of -1 from 0 gives 4, and +1 from 4 gives 0.
  MenuTraining::SetSelectedTraining(trainingList.at((shown + step + count) % count));
}

void MenuInTrainingSelect::OnButtonRemoveAt(int slotNum) {
  const PlayerList& slots = MenuTraining::trSelectedPlayer;
  // Numbers outside the slots are ignored here. A free slot passes a null player, which
  // RemoveTrPlayerSlot ignores.
  if (slotNum >= 0 && slotNum < std::ssize(slots)) MenuTraining::RemoveTrPlayerSlot(slots[slotNum]);
}

void MenuInTrainingSelect::OnButtonTraining() { PayAndTrain(1); }

void MenuInTrainingSelect::OnButtonTenTraining() { PayAndTrain(kTenfold); }

void MenuInTrainingSelect::OnButtonRewardAdTraining() {
  const Training* course = MenuTraining::SelectedTraining();
  if (MenuTraining::GetTrainingPlayerNum() == 0) return;
  // In a tutorial the course runs at once, without a video.
  if (TutorialManager::Instance()->IsInTutorial()) return ActionTraining(course, 1);
  // The answer comes a moment after the video, when the page can have been touched again.
  RewardAds::ViewRewardAd([course, picked = MenuTraining::trSelectedPlayer](bool isWatched) {
    // Nothing has been changed yet at this point, so an unwatched video leaves the current choice
    // as it is.
    if (!isWatched) return ToastRefusal("noAd");
    // Restores the choice captured when the button was pressed, then drops anyone who cannot be
    // trained by now. If that leaves nobody, ActionTraining returns without a result.
    MenuTraining::trSelectedPlayer = picked;
    MenuTraining::CheckTrList(SharedControlSB::MakeTrainingPlayerList());
    // ActionTraining gets the course as an argument, but the result modal reads it from
    // MenuTraining, so both must name the same one.
    MenuTraining::SetSelectedTraining(course);
    ActionTraining(course, 1);
  });
}

void MenuInTrainingSelect::ActionTraining(const Training* tr, int trainingCount) {
  // A copy of the filled slots, so later changes to the shared list do not disturb the loops.
  const PlayerList trainees = MenuTraining::Trainees();
  if (trainees.empty()) return;
  Results results;
  for (const Ref<Player>& player : trainees) results.Set(player->uid, Train(player, *tr, trainingCount));
  // Raised in a second loop, so that listeners run when all the trainees have their new values.
  for (const Ref<Player>& player : trainees) TycoonStateAD::OnItemEquipmentChangeToPlayer.Raise(player);
  Audio::PlayOneShot("yeahM");
  Audio::PlayOneShot("yeahF");
  // The modal casts its cut-scene from the slots, so they are freed after it.
  OpenModal("modalPlayerResult", {.contents = results,
                                  .title = Localization::Get(tr->nameCode),
                                  .message = Localization::Get(tr->resultCode),
                                  .yesCaption = Verdict(results)});
  MenuTraining::FreeAllSlots();
  MarkCareerModified();
  // This method is static and can run from the video's callback, when the page may be gone or
  // closed. The redraw picks up the changed values of the players.
  if (Instance && Instance->IsOpen()) Instance->UpdateUI();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
