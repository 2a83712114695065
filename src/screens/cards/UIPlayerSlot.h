#pragma once

#include "club/roster/Player.h"
#include "screens/cards/UICharacterSlot.h"

namespace engine {
class Image;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class UIPlayerPeakTimeSlot;

// The card through which every screen shows a player. A template switches a part on by having its widget; the kit's
// player pieces name their nodes after these fields.
class UIPlayerSlot : public UICharacterSlot {
 public:
  static void Describe(TypeBuilder<UIPlayerSlot>& type);

  // Empty for a character who is no player.
  Ref<Player> GetPlayer() const { return cha.As<Player>(); }

  // Never flashes a change mark, and arms them for later changes.
  void Init(Ref<Character> character, bool reInit) override;
  void UpdateUI() override;
  void OnPlayerEquipmentChange(Ref<Character> changed) override;
  void OnStateUpdate(Ref<Character> /*changed*/) override { UpdateStat(); }
  virtual void UpdateStat();
  void UpdatePos();
  void UpdateExtra();
  void UpdateExp();

  Handle<Image> iBg;      // Takes the grade's colour,
  Handle<Image> iBgPale;  // and this the same at its own alpha.
  Handle<Label> tGrade;
  Handle<Node> legendMark;
  Handle<Label> posText;
  bool fullPos = false;    // "P.Pitcher"
  bool simplePos = false;  // "P"
  Handle<Label> indexText;
  bool allPlayerNum = false;  // "3/12"
  Handle<Node> isEntryMark, isRetireMark;

  std::vector<Handle<Label>> statText;  // Condition, power, control, agility and charm; or none.
  int statType = 0;  // 0 the icon above the number, 1 beside it, 2 with the name, 3 as 0 but no condition number.
  Handle<Image> condGauge;
  Handle<Label> hobbyText, specialistText, playTimeText;
  int extraType = 0;  // 0 the icon above the text, 1 beside it, 2 with the name.
  Handle<UIPlayerPeakTimeSlot> peakSlot;
  Handle<Node> powExpGauge, ctrExpGauge, agiExpGauge, chmExpGauge;
  Handle<Node> condNewMark, powNewMark, ctrNewMark, agiNewMark, chmNewMark;
  Handle<Label> condNewText, powNewText, ctrNewText, agiNewText, chmNewText;

 protected:
  void OnDisabled() override;

  bool HasStatTexts() const;
  void ShowGrade(const PlayerStats& stats);
  void TintGrade(Color color);
  void ShowAbilities(const PlayerStats& stats);

 private:
  void FlashChanges(const PlayerStats& stats);
  void RememberAbilities(const PlayerStats& stats);

  int oldStatCond = 0;
  float oldStatPow = 0, oldStatAgi = 0, oldStatCtr = 0, oldStatChm = 0;
  bool oldStatInited = false;
};

// A card that can keep a recruit's grade and abilities secret. It has no change marks.
class UIHiddenPlayerSlot : public UIPlayerSlot {
 public:
  static void Describe(TypeBuilder<UIHiddenPlayerSlot>& type);

  void InitSlot(Ref<Character> character, bool isHiddenStat, bool reInit);
  void UpdateStat() override;

 private:
  bool _isHiddenStat = false;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
