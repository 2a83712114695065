#pragma once

#include "core/Prelude.h"
#include "people/looks/Appearance.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class Player;

// The club's record holders among its retired players. A category without one is empty.
class HallOfFame : public Record {
 public:
  // A holder as he was when he retired.
  class Entity : public Record {
   public:
    static void Describe(TypeBuilder<Entity>& type);

    Entity() = default;
    Entity(const Player& player, float record);

    static bool IsValide(const Ref<Entity>& entity);

    int uid = 0;
    std::string uName;
    float record = 0;
    Ref<Appearance> appearance;
  };

  static void Describe(TypeBuilder<HallOfFame>& type);

  // Enters a retiring player in the first category in which he sets a record, if any.
  void Consider(const Player& player);

  Ref<Entity> hrPlayer;
  Ref<Entity> htPlayer;
  Ref<Entity> soPlayer;
  Ref<Entity> rbiPlayer;
  Ref<Entity> wPlayer;
  Ref<Entity> ptPlayer;  // Career length, in ticks.
  Ref<Entity> cndPlayer;
  Ref<Entity> powPlayer;
  Ref<Entity> agiPlayer;
  Ref<Entity> chmPlayer;
  Ref<Entity> ctrPlayer;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
