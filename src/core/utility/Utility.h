#pragma once

#include <span>

#include "core/Prelude.h"
#include "core/utility/NumberExtensions.h"
#include "engine/base/clock/DateTime.h"
#include "engine/reflect/Cloner.h"
#include "engine/scene/Component.h"

namespace engine {
class BoxCollider;
}

namespace VellPackage {

// Small stateless helpers for chance, dates, lists, copies and pools.
class Utility {
 public:
  // What the number texts are built in.
  static inline std::string stringBuilder;

  // An index, with a chance in proportion to its weight; 0 when the weights add up to 0.
  static int GetRandSelect(std::span<const int> weight);
  // `ratio` is a chance from 0 to 1.
  static bool GetRandRatio(float ratio);
  // A world point in the box. The box's centre offset is not rotated with its node.
  static Vec3 RandomPos(Handle<BoxCollider> collider);

  // Whole calendar days; the doubles are OLE dates.
  static int GetDayDifferent(DateTime fromDay, DateTime toDay);
  static int GetDayDifferent(double fromDay, double toDay);

  // These two need a list that is not empty.
  template <class M>
  static M PickRandom(const std::vector<M>& enumerable) {
    return enumerable.at(IntExtension::PickRand(static_cast<int>(enumerable.size())));
  }
  template <class M>
  static M OfLast(const std::vector<M>& list) {
    return list.at(list.size() - 1);
  }
  // Leaves `inputList` empty.
  template <class M>
  static std::vector<M> ShuffleList(std::vector<M>& inputList);

  // Each adds what is missing, and makes the container first when there is none.
  static Ref<OrderedMap<std::string, int>> DictionaryInit(Ref<OrderedMap<std::string, int>> dic,
                                                          const std::vector<std::string>& keys);
  static SharedList<std::string> ListInit(SharedList<std::string> list, const std::vector<std::string>& items);

  // What saving and loading would give. Throws for a type that cannot be saved.
  template <class M>
  static Ref<M> Clone(const Ref<M>& source) {
    RequireSerializable(typeid(M));
    return engine::Clone(source);
  }
  // Copies the fields that `type` describes; records they refer to are shared, not copied.
  static void CopyValue(const TypeInfo& type, const Object& source, Object& destination);
  template <class M>
  static Handle<M> CopyComponent(Handle<Component> original, Handle<Node> destination) {
    return AddCopy(*original, *destination).As<M>();
  }

  // The nearest ancestor that carries a canvas.
  static Handle<Node> FindTopCanvas(Handle<Node> t);
  // The box around the node and its active renderers, in world axes and relative to the node's position.
  static Bounds UnionRendererBounds(Handle<Node> trans);
  // Materials name no shaders that a bundle could lose, so there is nothing to assign.
  static void ReAssignShader(Handle<Node> /*obj*/) {}
  // Does not wait at all for 0 or less.
  static Routine WaitForRealSeconds(float time);

  // The pool is made when there is none of that name. No template gives no node.
  static Handle<Node> Spawn(const std::string& poolName, Handle<Node> prefab, Handle<Node> parent = nullptr);
  static Handle<Node> Spawn(const std::string& poolName, Handle<Node> prefab, std::string_view parentTag);
  static Handle<Node> Spawn(const std::string& poolName, Handle<Node> prefab, Vec3 pos, Quat rot,
                            Handle<Node> parent = nullptr);
  // A pool takes back only what it spawned. `disableNoSpawnedObj` counts only when there is no such pool.
  static void Despawn(const std::string& poolName, Handle<Node> obj, bool disableNoSpawnedObj = false);
  static void DespawnToParent(const std::string& poolName, Handle<Node> obj, Handle<Node> parent,
                              bool disableNoSpawnedObj = false);
  static void DespawnToPool(const std::string& poolName, Handle<Node> obj, bool disableNoSpawnedObj = false);

 private:
  static void RequireSerializable(const std::type_info& type);
  static Handle<Component> AddCopy(const Component& original, Node& destination);
};

template <class M>
std::vector<M> Utility::ShuffleList(std::vector<M>& inputList) {
  std::vector<M> result;
  while (!inputList.empty()) {
    const auto picked = inputList.begin() + IntExtension::PickRand(static_cast<int>(inputList.size()));
    result.push_back(std::move(*picked));
    inputList.erase(picked);
  }
  return result;
}

}  // namespace VellPackage
