#pragma once

#include "core/frame/UpdatableBehaviour.h"
#include "economy/CostText.h"

namespace engine {
class Label;
class TextureImage;
}  // namespace engine

// Components of tutorial panels. Each acts when it is enabled, so a panel that grants money does so every time it
// shows: ship such panels inactive.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

class UIHiddenPlayerSlot;
class UITeamRecruitSlot;
class UITrainingBuildSlot;
class UITrainingPlayerSelectSlot;
class UITrainingSlot;

// Pays for the first training house.
class UITuBuild : public Component {
 public:
  static void Describe(TypeBuilder<UITuBuild>& type);

 private:
  void OnEnabled() override;
};

// Shows the first candidate of the list on screen.
class UITuRecruit : public Component {
 public:
  static void Describe(TypeBuilder<UITuRecruit>& type);

  Handle<UITeamRecruitSlot> slot;

 private:
  void OnEnabled() override;
};

// On the first step of the recruit lesson: when the list of candidates that the lesson will show is empty, that day's
// candidates come at once, so that the lesson has someone to lift and to point at.
class UITuRecruitCandidates : public Component {
 public:
  static void Describe(TypeBuilder<UITuRecruitCandidates>& type);

 private:
  void OnEnabled() override;
};

// Covers the screen except while the hired player is being welcomed.
class UITuRecruitAll : public UpdatableBehaviour {
 public:
  static void Describe(TypeBuilder<UITuRecruitAll>& type);

  Handle<Node> cover;

 private:
  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
};

// Shows the first candidate with his price, and pays for every candidate of the list.
class UITuRecruitDetail : public Component {
 public:
  static void Describe(TypeBuilder<UITuRecruitDetail>& type);

  Handle<UIHiddenPlayerSlot> slot;
  CostTextMesh hireCost;

 private:
  void OnEnabled() override;
};

// Explains the season: the league, the club's place, and how the play-offs work. Only three of its fields are filled.
class UITuSeasonInfo : public Component {
 public:
  static void Describe(TypeBuilder<UITuSeasonInfo>& type);

  Handle<Label> tLeagueName, stageNum, tRank, tNextMatchDay, tRemainMatch, tSemiFinalDay, tFinalDay;
  Handle<Node> semiFinal, final, pSemiFinal, pFinal;
  Handle<Label> tipMsg;

 private:
  void OnEnabled() override;
};

// Sets the chosen blocks of the game's state while it is enabled. Only graphs read them.
class UITuSelectBlock : public Component {
 public:
  static void Describe(TypeBuilder<UITuSelectBlock>& type);

  bool blockPeople = false, blockHouse = false, blockBuildPos = false, blockSubMenu = false,
       blockHouseSubMenuExceptDetail = false;
  std::string blockHouseExcept;

 private:
  void OnEnabled() override { Apply(true); }
  void OnDisabled() override;
  void Apply(bool isBlocked);
};

// Shows a machine's card, and with `addTrainingCost` pays for every grade of it.
class UITuTrainMachine : public Component {
 public:
  static void Describe(TypeBuilder<UITuTrainMachine>& type);

  int machineId = 0;  // An index into the machine table.
  Handle<UITrainingBuildSlot> slot;
  bool addTrainingCost = false;

 private:
  void OnEnabled() override;
};

// The players who can be trained, picked as on the training page, with the faces of those picked.
class UITuTrainingPlayerSelect : public Component {
 public:
  static void Describe(TypeBuilder<UITuTrainingPlayerSelect>& type);

  std::vector<Handle<UITrainingPlayerSelectSlot>> slots;
  std::vector<Handle<TextureImage>> selectedFace;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void RefreshFaces();
  void RefreshMarks();
};

// Lays each of its cards over the open page's own card of the same player or machine, so that the lesson lifts those
// cards above its shade where they stand and none seems to belong to the card beneath it.
class UITuCardsOverPage : public Component {
 public:
  static void Describe(TypeBuilder<UITuCardsOverPage>& type);

  std::vector<Handle<UITrainingPlayerSelectSlot>> players;  // over the training page's rows
  std::vector<Handle<UITrainingBuildSlot>> machines;        // over the machines offered for a place

 private:
  void LateUpdate() override;
};

// Shows the first course, and with `addTrainingCost` pays for three players to take it.
class UITuTrainingSlot : public Component {
 public:
  static void Describe(TypeBuilder<UITuTrainingSlot>& type);

  Handle<UITrainingSlot> slot;
  bool addTrainingCost = false;

 private:
  void OnEnabled() override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
