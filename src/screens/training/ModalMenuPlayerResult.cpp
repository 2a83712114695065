/*
 * Shows a finished training in two stages. Init takes the results out of the modal's contents and
 * starts a cut-scene with growing gauges; a delayed call then switches to the cards with each
 * player's changes. The training itself is over before the modal opens, so the first stage is for
 * show. The cast and the course come from MenuTraining, which must still hold them during Init.
 */
#include "screens/training/ModalMenuPlayerResult.h"

#include "core/audio/Audio.h"
#include "core/utility/TransformExtension.h"
#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Image.h"
#include "screens/cards/UIPlayerSlot.h"
#include "screens/club/ClubScreens.h"
#include "screens/cutscene/TimelineComp.h"
#include "screens/results/PlayerResultSlots.h"
#include "screens/training/CardRow.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void UITrainingResultGraphSlot::GraphSlot::Describe(TypeBuilder<GraphSlot>& type) {
  type.Fields<&GraphSlot::gauge, &GraphSlot::statIcon, &GraphSlot::statGauge>();
}

void UITrainingResultGraphSlot::Describe(TypeBuilder<UITrainingResultGraphSlot>& type) {
  using T = UITrainingResultGraphSlot;
  type.Base<Component>();
  type.Fields<&T::slots, &T::graph, &T::gaugeRange, &T::easeCurve>();
}

void UITrainingResultGraphSlot::Init(const Ref<Player>& player, const Training* training, int grade) {
  // A null player hides the slot; UpdateTraining uses this to clear slots without a result.
  SetActive(static_cast<bool>(player));
  if (!player) return;
  slots->Init(player, false);
  _training = training;
  _grade = grade;
  UpdateUI();
}

void UITrainingResultGraphSlot::UpdateUI() {
  const std::vector<EffectOption>& effects = _training->effectOption;
  // The slot can be initialised again while its gauges still grow, so the old sequence is stopped
  // before a new one sets their sizes.
  seq.Kill();
  seq = Tween::Sequence(this).SetEase(Ease::Linear);
  // Gauges without an effect are hidden together with their parent. The loop below uses at(), so a
  // course with more effects than gauges throws.
  for (size_t i = 0; i < graph.size(); ++i) graph[i].gauge->Parent()->SetActive(i < effects.size());
  for (size_t i = 0; i < effects.size(); ++i) {
    graph.at(i).statIcon->SetSprite(effects[i].GetEffectSprite());
    seq.Join(Grow(graph[i].gauge));
  }
}

Tween UITrainingResultGraphSlot::Grow(Handle<Node> gauge) const {
  constexpr float kGrades = 5, kSeconds = 1.5f, kSpread = 0.5f;
  const float height = gauge->SizeDelta().y;
  // Grade 0 fills a fifth of the range and grade 4 all of it: (4 + 1) / 5 = 1.
  const float width = gaugeRange.Lerp(static_cast<float>(_grade + 1) / kGrades);
  gauge->SetSizeDelta({gaugeRange.min, height});
  // The random spread gives each gauge its own duration, between about 1 and 2 seconds, so they do
  // not finish together.
  return Tween::SizeDelta(gauge, {width, height}, kSeconds + Random::Range(-kSpread, kSpread)).SetEase(easeCurve);
}

void ModalMenuPlayerResult::Describe(TypeBuilder<ModalMenuPlayerResult>& type) {
  using T = ModalMenuPlayerResult;
  type.Base<MenuOf>();
  type.Fields<&T::slot, &T::contentsRect, &T::startx, &T::interval, &T::noExistMark, &T::directorAnchor, &T::resultSlot,
              &T::stateTab>();
}

void ModalMenuPlayerResult::Init(const ModalContents& modalContents) {
  TextModal::Init(modalContents);
  // The pointer form of any_cast gives null instead of throwing when the contents are of another
  // type; the results are then empty.
  const auto* results = std::any_cast<MenuInTrainingSelect::Results>(&modalContents.contents);
  playerResults = results ? *results : MenuInTrainingSelect::Results();
  UpdateTraining();
}

void ModalMenuPlayerResult::OnBackEvent() {
  // The back button does nothing until UpdateUI ends the cut-scene stage.
  if (!isTraining) TextModal::OnBackEvent();
}

void ModalMenuPlayerResult::UpdateTraining() {
  constexpr float kCutSceneSeconds = 2.5f;
  const Training* course = MenuTraining::SelectedTraining();
  isTraining = true;
  stateTab.Select(1);
  TransformExtension::FillObject(directorAnchor, course->showcaseObject)
      ->GetComponent<TimelineComp>()
      ->Init(MenuTraining::trSelectedPlayer);
  // All slots are hidden first, so that those left from a longer earlier result do not stay
  // visible.
  for (const Handle<UITrainingResultGraphSlot> graph : resultSlot) graph->Init(nullptr, nullptr, 0);
  size_t i = 0;
  for (const auto& [uid, result] : playerResults) {
    resultSlot.at(i++)->Init(OwnClub().GetPlayerFromUID(uid), course, result.grade);
  }
  CallAfter(kCutSceneSeconds, [this] { UpdateUI(); });
}

void ModalMenuPlayerResult::UpdateUI() {
  isTraining = false;
  Audio::PlayOneShot("notice");
  stateTab.Select(0);
  noExistMark->SetActive(playerResults.empty());
  // Cards of an earlier result are removed here, since FillCardRow, which would replace them, is
  // skipped.
  if (playerResults.empty()) return TransformExtension::ClearImmediate(contentsRect);
  FillCardRow(contentsRect, slot->GetNode(), std::ssize(playerResults), startx, interval, [&](int i, Node& card) {
    // The map has no access by position, so the i-th entry is reached by stepping from the start;
    // the cards follow the same order as the gauges.
    const auto& [uid, outcome] = *std::next(playerResults.begin(), i);
    card.GetComponent<UIPlayerResultSlot>()->Init(uid, outcome.result);
  });
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
