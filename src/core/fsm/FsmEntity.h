#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class StateMachine;
enum class SceneMode;
}  // namespace engine

namespace VellPackage {

// The root of a template under "Fsm", and the stack of the live ones. The machine on top is the game flow.
class FsmEntity : public Component {
 public:
  static inline Handle<StateMachine> currentFsm;

  static void Describe(TypeBuilder<FsmEntity>& type);

  // To the game flow. Without one nothing happens, and the state's name is empty.
  static void SendEvent(const std::string& eventName);
  static void GoToPreviousState();
  static std::string ActiveStateName();

  // Starts the machine that the settings name, as soon as their start scene is there.
  static void OnLoad();
  // Replaces the entities on top whose layer number is the same or higher.
  static void PushFsmEntity(const std::string& fsmEntityName);
  // The machine below gets the event; without one it gets "BACK" or else returns to its previous state.
  static void PopFsmEntity(const std::string& eventName);

  int layerNum = 0;
  Handle<StateMachine> fsm;  // Left out: the one on the same node.

 private:
  static void OnSceneLoaded(const std::string& scene, SceneMode mode);
  static void StartFsm();
  static Handle<Node> Anchor();
  static void DropTop();

  void OnCreated() override;
  Handle<FsmEntity> InstaceFsmObj(Handle<Node> parent);
  void DestroyFsmObj();

  static inline std::vector<Handle<FsmEntity>> fsmStack;
  static inline Handle<Node> fsmAnchor;
};

}  // namespace VellPackage
