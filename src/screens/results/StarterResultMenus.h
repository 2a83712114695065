#pragma once

#include "ui/menu/tweens/MenuWithTween.h"

namespace engine {
class Label;
}

// The pages of a result that have a card for each starter, and a verdict on them all.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

class UIMatchPlayerRatingSlot;
class UIMatchPlayerStatUpSlot;

class MenuMatchResultRating : public MenuWithTween<MenuMatchResultRating> {
 public:
  static void Describe(TypeBuilder<MenuMatchResultRating>& type);

  void Opening() override;

  std::vector<Handle<UIMatchPlayerRatingSlot>> slots;
  Handle<Label> resultText;
  int totalLike = 0, totalDislike = 0;
};

class MenuMatchResultStatUp : public MenuWithTween<MenuMatchResultStatUp> {
 public:
  static void Describe(TypeBuilder<MenuMatchResultStatUp>& type);

  void Opening() override;

  std::vector<Handle<UIMatchPlayerStatUpSlot>> slots;
  Handle<Label> resultText;
  int totalStatUp = 0;  // The mean experience of a card.
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
