#pragma once

#include "core/model/ModelList.h"
#include "economy/Cost.h"
#include "engine/scene/Node.h"
#include "town/effects/EffectOption.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// A post that one player can make to win fans.
class Sns : public ModelList<Sns> {
 public:
  static void Describe(TypeBuilder<Sns>& type);

  std::string nameCode, messageCode;
  int requireChm = 0, requireCnd = 0, consumeCnd = 0;
  std::vector<EffectOption> effectOption;

 private:
  void CheckData() const;
};

// A paid appearance of several players.
class MediaPR : public ModelList<MediaPR> {
 public:
  static void Describe(TypeBuilder<MediaPR>& type);

  std::string nameCode;
  int playerCapacity = 0;
  const Sprite* showcaseSpr = nullptr;
  int requireChm = 0, requireCond = 0, consumeCond = 0;
  std::vector<EffectOption> effectOption;
  Cost costPerPlayer;

 private:
  void CheckData() const;
};

// A passer-by's request; row n serves those whose `reqID` is n + 1.
class PeopleWant : public ModelList<PeopleWant> {
 public:
  static void Describe(TypeBuilder<PeopleWant>& type);

  std::string msgCode;
  const Sprite* icon = nullptr;
  Color iconColor;
  // The scenes of the request and of the answer.
  Handle<Node> eventPrefab, eventResPrefab;

 private:
  void FindArt();
  void CheckData() const;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
