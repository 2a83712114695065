#pragma once

#include "engine/scene/Node.h"
#include "people/crowd/People.h"
#include "people/looks/Appearance.h"

namespace VellPackage::Tycoon::Adoptor {

class PlayerEntityOutfit;

// Chooses the catalogue rows of new looks and makes figures. Gender 0 is male, any other female.
class AppearanceControl {
 public:
  static inline Ref<AppearanceControl> Instance;

  virtual ~AppearanceControl() = default;

  // Replaces the anchor's children with a passer-by's figure.
  virtual void CreatePeople(Handle<Node> targetAnchor, const Ref<People>& people);
  // Replace them with a dressed preview figure; see PlayerEntityOutfit for the arguments.
  virtual Handle<PlayerEntityOutfit> CreateShowcasePlayer(Handle<Node> targetAnchor, const Ref<Appearance>& app,
                                                          int mode, int teamSide);
  virtual Handle<PlayerEntityOutfit> CreateShowcasePlayer(Handle<Node> targetAnchor, const Ref<Appearance>& app,
                                                          int mode, bool helmet, bool glove, bool protector,
                                                          int teamSide);

  virtual std::string GetRandomFace(int gender);
  virtual std::string GetRandomHair(int gender);
  virtual std::string GetRandomTop(int gender, int tier);
  virtual std::string GetRandomBottom(int gender, int tier);

 protected:
  // Replaces the anchor's children with an instance of the template.
  static Handle<Node> PlaceFigure(Handle<Node> targetAnchor, Handle<Node> figureTemplate);
};

}  // namespace VellPackage::Tycoon::Adoptor
