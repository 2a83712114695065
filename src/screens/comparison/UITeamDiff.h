#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "screens/comparison/ClubLabels.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class TeamVal;

// A club's logo and name, and a number and a bar for each of its eight figures. Every widget is optional.
struct StrengthSlot {
  // Power, control, agility and condition in percent: the batters' means, then the pitcher's.
  using Figures = std::array<float, 8>;

  static void Describe(TypeBuilder<StrengthSlot>& type);
  // Real figures have today's condition applied.
  static Figures FiguresOf(const TeamVal& club, bool isReal, int friendlyType);

  void ShowNumbers(const TeamVal& club, const Figures& figures) const;
  std::array<Handle<Node>, 8> Gauges() const;

  Handle<Image> teamMark;
  Handle<Label> nameText;
  Handle<Label> powText, ctrText, agiText, condText, pPowText, pCtrText, pAgiText, pCondText;
  Handle<Node> powGauge, ctrGauge, agiGauge, condGauge, pPowGauge, pCtrGauge, pAgiGauge, pCondGauge;
};

// Two clubs side by side; each bar is its club's share of the two.
class UITeamDiff : public Component {
 public:
  struct TeamSlot : StrengthSlot {
    static void Describe(TypeBuilder<TeamSlot>& type);

    // `in` names the node below which the slot finds its widgets.
    void Read(const Data& data, DataReader& reader);
    void Init(const TeamVal& val, const TeamVal& compTeam, bool isReal, int friendlyType) const;
    void SetMyTeam(bool isMyTeam) const;

    Handle<Node> myTeamMark;
    bool useBarColor = false;
    std::array<Color, 2> barColor, pBarColor;  // The user's club, then any other.
  };

  static void Describe(TypeBuilder<UITeamDiff>& type);

  // `myTeamNum` is the user's side: 0, 1, or anything else for neither.
  void InitWithAvg(const TeamVal& t1, const TeamVal& t2, int myTeamNum, int friendlyType) const;
  void InitWithReal(const TeamVal& t1, const TeamVal& t2, int myTeamNum, int friendlyType) const;

  std::vector<TeamSlot> teamSlot;

 private:
  void Init(const TeamVal& t1, const TeamVal& t2, int myTeamNum, int friendlyType, bool isReal) const;
};

// The user's club alone; its largest figure fills a bar.
class UITeamMy : public Component {
 public:
  using TeamSlot = StrengthSlot;

  static void Describe(TypeBuilder<UITeamMy>& type);

  void InitWithAvg() const { Init(false); }
  void InitWithReal() const { Init(true); }

  TeamSlot teamSlot;

 private:
  void Init(bool isReal) const;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
