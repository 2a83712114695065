/*
 * Computes eight strength figures for a club and shows them as numbers and bars. FiguresOf,
 * ShowNumbers and Gauges share one order, four batting figures and then four pitching figures, and
 * the loops pair them by index alone. UITeamDiff gives each club its share of the two clubs' sum,
 * whereas UITeamMy measures every bar against the club's own largest figure.
 */
#include "screens/comparison/UITeamDiff.h"

#include "club/career/UserData.h"
#include "engine/assets/data/DataReader.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void StrengthSlot::Describe(TypeBuilder<StrengthSlot>& type) {
  using T = StrengthSlot;
  // The fields are optional because a template may leave out widgets; the code that writes to them
  // checks each handle.
  type.OptionalFields<&T::teamMark, &T::nameText, &T::powText, &T::ctrText, &T::agiText, &T::condText, &T::pPowText,
                      &T::pCtrText, &T::pAgiText, &T::pCondText, &T::powGauge, &T::ctrGauge, &T::agiGauge,
                      &T::condGauge, &T::pPowGauge, &T::pCtrGauge, &T::pAgiGauge, &T::pCondGauge>();
}

StrengthSlot::Figures StrengthSlot::FiguresOf(const TeamVal& club, bool isReal, int friendlyType) {
  constexpr float kToPercent = 0.1f;
  // Chooses between two member function pointers and calls the chosen one on the club with
  // friendlyType. The two condition figures bypass it: they are the same in both modes and are
  // only scaled, so 850 becomes 85.
  const auto pick = [&](auto real, auto trained) { return (club.*(isReal ? real : trained))(friendlyType); };
  return {pick(&TeamVal::GetRealPow, &TeamVal::GetAveragePow),
          pick(&TeamVal::GetRealCtr, &TeamVal::GetAverageCtr),
          pick(&TeamVal::GetRealAgi, &TeamVal::GetAverageAgi),
          club.GetAverageCond() * kToPercent,
          pick(&TeamVal::GetPitcherRealPow, &TeamVal::GetPitcherPow),
          pick(&TeamVal::GetPitcherRealCtr, &TeamVal::GetPitcherCtr),
          pick(&TeamVal::GetPitcherRealAgi, &TeamVal::GetPitcherAgi),
          club.GetPitcherCond() * kToPercent};
}

void StrengthSlot::ShowNumbers(const TeamVal& club, const Figures& figures) const {
  ShowClub(club.id, teamMark, nullptr, nameText);
  // This order must match the one in FiguresOf, or a number lands under the wrong heading. The
  // format keeps at most one decimal and drops a zero one: 72.5 stays 72.5 and 72.0 becomes 72.
  const std::array texts{powText, ctrText, agiText, condText, pPowText, pCtrText, pAgiText, pCondText};
  for (size_t i = 0; i < texts.size(); ++i) WriteIfPresent(texts[i], FormatNumber(figures[i], "0.#"));
}

std::array<Handle<Node>, 8> StrengthSlot::Gauges() const {
  return {powGauge, ctrGauge, agiGauge, condGauge, pPowGauge, pCtrGauge, pAgiGauge, pCondGauge};
}

void UITeamDiff::TeamSlot::Describe(TypeBuilder<TeamSlot>& type) {
  type.Base<StrengthSlot>();
  type.OptionalFields<&TeamSlot::myTeamMark>();
  type.Fields<&TeamSlot::useBarColor, &TeamSlot::barColor, &TeamSlot::pBarColor>();
  type.Reader<&TeamSlot::Read>();
}

void UITeamDiff::TeamSlot::Read(const Data& data, DataReader& reader) {
  reader.ReadFieldsIn(TypeOf<TeamSlot>(), this, data);
}

void UITeamDiff::TeamSlot::Init(const TeamVal& val, const TeamVal& compTeam, bool isReal, int friendlyType) const {
  const Figures own = FiguresOf(val, isReal, friendlyType), other = FiguresOf(compTeam, isReal, friendlyType);
  ShowNumbers(val, own);
  const auto gauges = Gauges();
  // The other slot is filled with the clubs swapped, so the two bars of a figure complement each
  // other: 60 against 40 gives 0.6 here and 0.4 there.
  for (size_t i = 0; i < gauges.size(); ++i) ShowShare(gauges[i], own[i], other[i]);
}

void UITeamDiff::TeamSlot::SetMyTeam(bool isMyTeam) const {
  ShowIfPresent(myTeamMark, isMyTeam);
  // Without useBarColor the bars keep the colours of the template.
  if (!useBarColor) return;
  const auto gauges = Gauges();
  for (size_t i = 0; i < gauges.size(); ++i) {
    // Gauges 0 to 3 are the batters' and take barColor; 4 to 7 are the pitcher's and take
    // pBarColor. A gauge that is present needs an Image component.
    const std::array<Color, 2>& colors = i < gauges.size() / 2 ? barColor : pBarColor;
    if (gauges[i]) gauges[i]->GetComponent<Image>()->SetColor(colors[isMyTeam ? 0 : 1]);
  }
}

void UITeamDiff::Describe(TypeBuilder<UITeamDiff>& type) {
  type.Base<Component>();
  // Init addresses slots 0 and 1 with at(), so both must exist.
  type.Field<&UITeamDiff::teamSlot>().Size(2);
}

void UITeamDiff::InitWithAvg(const TeamVal& t1, const TeamVal& t2, int myTeamNum, int friendlyType) const {
  Init(t1, t2, myTeamNum, friendlyType, false);
}

void UITeamDiff::InitWithReal(const TeamVal& t1, const TeamVal& t2, int myTeamNum, int friendlyType) const {
  Init(t1, t2, myTeamNum, friendlyType, true);
}

void UITeamDiff::Init(const TeamVal& t1, const TeamVal& t2, int myTeamNum, int friendlyType, bool isReal) const {
  teamSlot.at(0).Init(t1, t2, isReal, friendlyType);
  teamSlot.at(0).SetMyTeam(myTeamNum == 0);
  teamSlot.at(1).Init(t2, t1, isReal, friendlyType);
  teamSlot.at(1).SetMyTeam(myTeamNum == 1);
}

void UITeamMy::Describe(TypeBuilder<UITeamMy>& type) {
  type.Base<Component>();
  type.Field<&UITeamMy::teamSlot>();
}

void UITeamMy::Init(bool isReal) const {
  const TeamVal& club = *UserData::Instance->MyTeam();
  const StrengthSlot::Figures figures = StrengthSlot::FiguresOf(club, isReal, 0);
  teamSlot.ShowNumbers(club, figures);
  const float largest = std::ranges::max(figures);
  const auto gauges = teamSlot.Gauges();
  // Passing the gap to the largest figure as the other share makes the sum equal to the largest.
  // If that is 80, a figure of 60 is shown as 60 / (60 + 20) = 0.75, and the figure of 80 fills
  // its bar.
  for (size_t i = 0; i < gauges.size(); ++i) ShowShare(gauges[i], figures[i], largest - figures[i]);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
