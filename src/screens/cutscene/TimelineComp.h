#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class TimelinePlayer;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class Player;

// On a cut-scene template: puts a figure of each given player on the timeline track of its place.
class TimelineComp : public Component {
 public:
  struct CharacterSlot {
    static void Describe(TypeBuilder<CharacterSlot>& type);

    int trackNum = 0;
    Handle<Node> anchor;
  };

  static void Describe(TypeBuilder<TimelineComp>& type);

  virtual Handle<Node> GetModel(const Ref<Player>& p) const;
  // One entry for each place from the first; an empty one clears its place.
  virtual void Init(const std::vector<Ref<Player>>& player);
  // Casts different players of the user's club, drawn by lot, in as many places as it can fill.
  void InitWithRandomPlayers();

  Handle<TimelinePlayer> animPD;
  std::vector<CharacterSlot> charSlot;
  int outfitMode = 0;  // A dress mode of PlayerEntityOutfit.

 private:
  void Dress(Node& figure, const Player& player) const;
};

// Also shows the props of the places that are taken.
class TimelineWithObjComp : public TimelineComp {
 public:
  struct SupportObj {
    static void Describe(TypeBuilder<SupportObj>& type);

    void EnableObj() const { Show(true); }
    void DisableObj() const { Show(false); }

    std::vector<Handle<Node>> objs;

   private:
    void Show(bool shown) const;
  };

  static void Describe(TypeBuilder<TimelineWithObjComp>& type);

  void Init(const std::vector<Ref<Player>>& player) override;

  std::vector<SupportObj> supportObjs;  // By place.
};

// The same for a training course, which can bring figures of its own.
class TrainingTimelineComp : public TimelineWithObjComp {
 public:
  static void Describe(TypeBuilder<TrainingTimelineComp>& type);

  Handle<Node> GetModel(const Ref<Player>& p) const override;

  Handle<Node> malePrefab, femalePrefab;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
