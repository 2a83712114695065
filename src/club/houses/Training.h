#pragma once

#include "core/model/ModelList.h"
#include "economy/Cost.h"
#include "engine/scene/Node.h"
#include "town/effects/EffectOption.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// A course that training houses offer.
class Training : public ModelList<Training> {
 public:
  static constexpr int kHouseGrades = 3;

  static void Describe(TypeBuilder<Training>& type);

  void Init() override;

  // The courses that a house of each grade offers, in id order.
  static inline std::vector<std::vector<const Training*>> trainingOfGrade;

  std::string nameCode, descCode, resultCode;
  int playerCapacity = 0;
  const Sprite* showcaseSpr = nullptr;
  // The cut-scene.
  Handle<Node> showcaseObject;
  int requireCond = 0, consumeCond = 0;
  std::vector<EffectOption> effectOption;
  Cost costPerPlayer;
  // The least house grade that offers it.
  int TrainingAvailableLevel = 0;
  int grade = 0;

 private:
  void FindArt();
  void CheckData() const;
};

// A machine for the places of a training house. Its lists have one entry per grade.
class TrainingMachine : public ModelList<TrainingMachine> {
 public:
  static void Describe(TypeBuilder<TrainingMachine>& type);

  std::string nameCode, descCode;
  std::vector<Cost> buildCost;
  std::vector<EffectOption> effectOption;
  std::vector<Handle<Node>> playablePrefab;
  std::vector<const Sprite*> showcaseSpr;

 private:
  static void CheckNameIsDistinct(Handle<Node> model);
  void FindArt();
  void CheckData() const;
};

// The contents of a training house: three lists with one entry per machine place.
class HouseTrainingInfo : public Record {
 public:
  static void Describe(TypeBuilder<HouseTrainingInfo>& type);

  // Adds free places up to that number.
  void PadTo(size_t placeCount);

  // TrainingMachine ids; empty for a free place.
  std::vector<std::string> machines;
  std::vector<int> machineGrade;
  std::vector<std::string> usePlayer;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
