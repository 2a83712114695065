#pragma once

#include "core/events/Values.h"
#include "engine/tween/Curve.h"
#include "screens/training/MenuInTrainingSelect.h"
#include "ui/modal/ModalMenu.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class UIPlayerResultSlot;

// How well a course goes for one player: a gauge for each of its effects grows to his grade.
class UITrainingResultGraphSlot : public Component {
 public:
  struct GraphSlot {
    static void Describe(TypeBuilder<GraphSlot>& type);

    Handle<Node> gauge;
    Handle<Image> statIcon, statGauge;
  };

  static void Describe(TypeBuilder<UITrainingResultGraphSlot>& type);

  // Without a player it hides.
  void Init(const Ref<Player>& player, const Training* training, int grade);
  void UpdateUI();

  Handle<UIPlayerSlot> slots;
  std::vector<GraphSlot> graph;  // Those that the course does not need are hidden.
  Range gaugeRange;              // The width at the start, and at the top grade.
  Curve easeCurve;

 private:
  Tween Grow(Handle<Node> gauge) const;

  const Training* _training = nullptr;
  int _grade = 0;
  Tween seq;
};

// "modalPlayerResult": the selected course's cut-scene, and then a card for each player. Its contents are
// MenuInTrainingSelect::Results.
class ModalMenuPlayerResult : public MenuOf<ModalMenuPlayerResult, TextModal> {
 public:
  static void Describe(TypeBuilder<ModalMenuPlayerResult>& type);

  void Init(const ModalContents& modalContents) override;
  // The cut-scene cannot be skipped.
  void OnBackEvent() override;
  // The two phases.
  void UpdateTraining();
  void UpdateUI();

  Handle<UIPlayerResultSlot> slot;
  Handle<Node> contentsRect;
  float startx = 0, interval = 0;
  Handle<Node> noExistMark;
  Handle<Node> directorAnchor;
  std::vector<Handle<UITrainingResultGraphSlot>> resultSlot;
  TabSelectValue stateTab;  // 0 the cards, 1 the cut-scene.
  MenuInTrainingSelect::Results playerResults;
  bool isTraining = false;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
