/*
 * Makes a figure in one chain: the look's gender picks the prefab, PlaceFigure sets it at the
 * anchor, and Dressed passes look and team side to its outfit and dresses it. Showcase and in-game
 * figures differ only in the prefab. The short forms leave the gear to UpdateModel, the long ones
 * state it.
 */
#include "people/figures/PlayerEntityOutfit.h"
#include "people/looks/AppearanceControlSB.h"
#include "town/PrefTycoon.h"

// The look generators' methods that make a dressed figure.
namespace VellPackage::Tycoon::Adoptor {
namespace {

// The number of extra arguments picks the UpdateModel overload: the mode alone means helmet on,
// glove and protector off. Init must come first, because UpdateModel reads the look it stores. The
// prefab has to carry a PlayerEntityOutfit.
template <class... Dress>
Handle<PlayerEntityOutfit> Dressed(Handle<Node> figure, const Ref<Appearance>& app, int teamSide, Dress... dress) {
  const Handle<PlayerEntityOutfit> outfit = figure->GetComponent<PlayerEntityOutfit>();
  outfit->Init(app, teamSide);
  outfit->UpdateModel(dress...);
  return outfit;
}

Handle<Node> ShowcaseOf(const Appearance& app) { return PrefTycoon::Instance->GetPlayerShowcasePrefab(app.genderType); }

Handle<Node> InGameOf(const Appearance& app) { return PrefTycoon::Instance->GetPlayerInGamePrefab(app.genderType); }

}  // namespace

Handle<PlayerEntityOutfit> AppearanceControl::CreateShowcasePlayer(Handle<Node> targetAnchor,
                                                                   const Ref<Appearance>& app, int mode, int teamSide) {
  return Dressed(PlaceFigure(targetAnchor, ShowcaseOf(*app)), app, teamSide, mode);
}

Handle<PlayerEntityOutfit> AppearanceControl::CreateShowcasePlayer(Handle<Node> targetAnchor,
                                                                   const Ref<Appearance>& app, int mode, bool helmet,
                                                                   bool glove, bool protector, int teamSide) {
  // The last `true` is rebindAnim, which the short form turns on as well.
  return Dressed(PlaceFigure(targetAnchor, ShowcaseOf(*app)), app, teamSide, mode, helmet, glove, protector, true);
}

Handle<PlayerEntityOutfit> SoftBall::AppearanceControlSB::CreateInGamePlayer(Handle<Node> targetAnchor,
                                                                             const Ref<Appearance>& app, int mode,
                                                                             int teamSide) {
  return Dressed(PlaceFigure(targetAnchor, InGameOf(*app)), app, teamSide, mode);
}

Handle<PlayerEntityOutfit> SoftBall::AppearanceControlSB::CreateInGamePlayer(Handle<Node> targetAnchor,
                                                                             const Ref<Appearance>& app, int mode,
                                                                             bool helmet, bool glove, bool protector,
                                                                             int teamSide) {
  // With helmet and protector both true, the outfit shows only the protector.
  return Dressed(PlaceFigure(targetAnchor, InGameOf(*app)), app, teamSide, mode, helmet, glove, protector, true);
}

}  // namespace VellPackage::Tycoon::Adoptor
