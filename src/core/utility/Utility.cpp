/*
 * Holds the shared helpers for weighted chance, dates, container set-up, copying by type
 * description, bounds and node pools. Copying walks down the description of a type and recurses
 * through structs, classes and containers until it meets a value to assign or a reference to
 * share. The despawn calls go through one helper that reports whether the node was put away, and
 * only then is the node moved to another parent.
 */
#include "core/utility/Utility.h"

#include <algorithm>
#include <numeric>

#include "engine/base/numbers/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/NodePool.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/scene/timing/Time.h"
#include "engine/widgets/canvas/Canvas.h"

namespace VellPackage {
namespace {

// Declared ahead because this function and the two below call one another for nested types.
void CopyShallow(const TypeInfo& type, void* target, void* source);

void CopyShallowFields(const TypeInfo& type, void* target, void* source) {
  for (const FieldInfo& field : type.fields) CopyShallow(field.type(), field.access(target), field.access(source));
}

void CopyShallowItems(const TypeInfo& type, void* target, void* source) {
  const ValueAccess& access = type.access;
  const bool isMap = type.kind == TypeKind::Map;
  // A map is emptied and refilled, so keys that only the target had disappear. The other kinds are
  // resized to match the source, which gives each item a slot to copy into.
  access.resize(target, isMap ? 0 : access.size(source));
  for (size_t i = 0; i < access.size(source); ++i) {
    void* item = isMap ? access.insert(target, access.key(source, i)) : access.item(target, i);
    CopyShallow(type.element(), item, access.item(source, i));
  }
}

void CopyShallow(const TypeInfo& type, void* target, void* source) {
  // A type's own assignment takes precedence over the handling by kind below.
  if (type.assign) return type.assign(target, source);
  switch (type.kind) {
    // The recursion stops here: both sides then refer to the same record, and a later change to it
    // shows through both.
    case TypeKind::Ref: return type.access.setShared(target, type.access.getShared(source));
    case TypeKind::List:
    case TypeKind::Map:
    case TypeKind::Optional: return CopyShallowItems(type, target, source);
    case TypeKind::Struct:
    case TypeKind::Class: return CopyShallowFields(type, target, source);
    default: return Cloner(Cloner::Fields::All).Copy(type, target, source);
  }
}

// Answers whether the node was put away.
bool PutAway(const std::string& poolName, Handle<Node> obj, bool disableWithoutPool) {
  if (!obj) return false;
  // A pool that exists decides alone, and its answer is passed on even when it refuses the node.
  if (const Handle<NodePool> pool = NodePool::Find(poolName)) return pool->Despawn(obj);
  if (disableWithoutPool) obj->SetActive(false);
  return disableWithoutPool;
}

}  // namespace

int Utility::GetRandSelect(std::span<const int> weight) {
  int total = std::accumulate(weight.begin(), weight.end(), 0);
  if (total == 0) return 0;
  const int draw = Random::Range(0, total);
  // Weights {1, 3, 6} add up to 10. Taking off the 6 leaves 4, so draws 4 to 9 give index 2;
  // taking off the 3 leaves 1, so draws 1 to 3 give index 1; draw 0 falls through to index 0.
  for (int i = static_cast<int>(weight.size()) - 1; i > 0; --i) {
    total -= weight[i];
    if (draw >= total) return i;
  }
  return 0;
}

bool Utility::GetRandRatio(float ratio) { return FloatExtension::ToCoinFlipping(ratio); }

Vec3 Utility::RandomPos(Handle<BoxCollider> collider) {
  const Node& node = *collider->GetNode();
  // The draw covers half the size to either side of the centre. It is scaled along the box's own
  // axes first and rotated only when it is added below.
  const Vec3 offset = FloatExtension::PickVector3(0.5f) * collider->size * node.WorldScale();
  return node.WorldPosition() + collider->center * node.WorldScale() + node.WorldRotation() * offset;
}

// The time of day is cut off first, so 23:59 to 00:01 the next night counts as 1. The result is
// negative when `toDay` is the earlier day.
int Utility::GetDayDifferent(DateTime fromDay, DateTime toDay) { return (toDay.Date() - fromDay.Date()).Days(); }

int Utility::GetDayDifferent(double fromDay, double toDay) {
  return GetDayDifferent(DateTime::FromOleDate(fromDay), DateTime::FromOleDate(toDay));
}

Ref<OrderedMap<std::string, int>> Utility::DictionaryInit(Ref<OrderedMap<std::string, int>> dic,
                                                          const std::vector<std::string>& keys) {
  // The caller must keep the returned reference, since a container made here does not reach the
  // variable that was passed in.
  if (!dic) dic = MakeRef<OrderedMap<std::string, int>>();
  // A key that is present keeps its number; a new one starts at 0.
  for (const std::string& key : keys) dic->Set(key, dic->GetOr(key, 0));
  return dic;
}

SharedList<std::string> Utility::ListInit(SharedList<std::string> list, const std::vector<std::string>& items) {
  if (!list) list = MakeRef<std::vector<std::string>>();
  for (const std::string& item : items) {
    // The search includes items added by this loop, so a duplicate within `items` is added once.
    if (std::ranges::find(*list, item) == list->end()) list->push_back(item);
  }
  return list;
}

void Utility::RequireSerializable(const std::type_info& type) {
  const TypeInfo* description = Types::Find(type);
  // A class without described fields is refused too; for other kinds it is enough that a
  // description is found.
  if (!description || (description->kind == TypeKind::Class && description->fields.empty())) {
    Fail("The type must be serializable. (source)");
  }
}

void Utility::CopyValue(const TypeInfo& type, const Object& source, Object& destination) {
  // Either object may be of a derived type, but only the fields described by `type` are copied.
  if (!TypeOf(source).IsA(type) || !TypeOf(destination).IsA(type)) Fail("both objects must be a " + type.name);
  // Copying an object onto itself is skipped, because a map field would be emptied before it was
  // read.
  if (&source != &destination) CopyShallowFields(type, AddressOf(destination), AddressOf(source));
}

Handle<Component> Utility::AddCopy(const Component& original, Node& destination) {
  const TypeInfo& type = TypeOf(original);
  if (!type.makeObject) Fail(type.name + " is not registered");
  // The cast holds because the type was taken from a component.
  std::unique_ptr<Component> copy(static_cast<Component*>(type.makeObject().release()));
  // The fields are filled before the component joins the node. If copying throws, the new
  // component is freed and the node is unchanged.
  CopyValue(type, original, *copy);
  return destination.AddComponent(std::move(copy));
}

Handle<Node> Utility::FindTopCanvas(Handle<Node> t) {
  // The search starts at the parent, so a canvas on `t` itself does not count. Without one above,
  // the result is null.
  Handle<Node> ancestor = t->Parent();
  while (ancestor && !ancestor->GetComponent<Canvas>()) ancestor = ancestor->Parent();
  return ancestor;
}

Bounds Utility::UnionRendererBounds(Handle<Node> trans) {
  const Vec3 origin = trans->WorldPosition();
  // Starting from the node's position keeps that point in the box; with no renderers the result is
  // a box of zero size.
  Bounds box{origin, origin};
  for (const Handle<Renderer> renderer : trans->GetComponentsInChildren<Renderer>())
    box = Union(box, renderer->WorldBounds());
  return {box.min - origin, box.max - origin};
}

Routine Utility::WaitForRealSeconds(float time) {
  const float start = Time::RealNow();
  while (Time::RealNow() < start + time) co_await WaitFrame();
}

Handle<Node> Utility::Spawn(const std::string& poolName, Handle<Node> prefab, Handle<Node> parent) {
  return prefab ? NodePool::Require(poolName)->Spawn(prefab, parent) : nullptr;
}

Handle<Node> Utility::Spawn(const std::string& poolName, Handle<Node> prefab, std::string_view parentTag) {
  return Spawn(poolName, prefab, Scenes::FindWithTag(parentTag));
}

Handle<Node> Utility::Spawn(const std::string& poolName, Handle<Node> prefab, Vec3 pos, Quat rot, Handle<Node> parent) {
  return prefab ? NodePool::Require(poolName)->Spawn(prefab, pos, rot, parent) : nullptr;
}

void Utility::Despawn(const std::string& poolName, Handle<Node> obj, bool disableNoSpawnedObj) {
  PutAway(poolName, obj, disableNoSpawnedObj);
}

void Utility::DespawnToParent(const std::string& poolName, Handle<Node> obj, Handle<Node> parent,
                              bool disableNoSpawnedObj) {
  // The handle is tested again, as the node may be gone after it was put away.
  if (PutAway(poolName, obj, disableNoSpawnedObj) && obj) obj->SetParent(parent);
}

void Utility::DespawnToPool(const std::string& poolName, Handle<Node> obj, bool disableNoSpawnedObj) {
  const Handle<NodePool> pool = NodePool::Find(poolName);
  // Without a pool the node is at most deactivated and keeps its parent.
  if (PutAway(poolName, obj, disableNoSpawnedObj) && pool && obj) obj->SetParent(pool->GetNode());
}

}  // namespace VellPackage
