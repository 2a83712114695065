#pragma once

#include "club/match/GameType.h"
#include "engine/scene/Component.h"
#include "screens/comparison/ClubLabels.h"

namespace engine {
class ScrollView;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// One game day of the season: its number or result, and its gems or trophy.
class UIRegularMatchSlot : public Component {
 public:
  static void Describe(TypeBuilder<UIRegularMatchSlot>& type);

  // The kinds of day that `Init` takes.
  static constexpr int kRegularDay = 0, kSemiFinalDay = 1, kFinalDay = 2;
  static int DayKindOf(GameType gameType);

  void Init(int gameNum, int gameType, bool isPlayed);
  void UpdateUI();

  Handle<Image> slotImage, trophyImg;
  std::vector<const Sprite*> slotState;    // To come, played.
  std::vector<const Sprite*> trophyState;  // Semi-final, final.
  Handle<Label> dayText, typeTex, gemRewardText;
  std::vector<Color> dayTextColor;  // Lost or to come, drawn, won.
  Handle<Node> gemRewardMark, gemRewardCheck;

 private:
  void ShowDay();
  void ShowTrophy();

  int _gameNum = 0;
  int _gameType = kRegularDay;
  bool _isPlayed = false;
};

// The season's game days as a strip, with the club's logo before the next one.
class UIRegularMatchList : public Component {
 public:
  static void Describe(TypeBuilder<UIRegularMatchList>& type);

  void UpdateUI();

  Handle<Label> seasonName, rewardText;
  std::vector<Handle<UIRegularMatchSlot>> slots;
  std::vector<Handle<Node>> lines;  // Line i leads on from slot i.
  Handle<ScrollView> scroll;
  Handle<Node> contents, left, right;
  Handle<Image> teamLogo;
  Handle<Node> teamRect;

 protected:
  void OnEnabled() override { UpdateUI(); }

 private:
  Vec2 PlaceOf(int day) const;
  Vec2 MarkerPlace(int nextDay) const;
  void ScrollToMarker(int dayCount);
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
