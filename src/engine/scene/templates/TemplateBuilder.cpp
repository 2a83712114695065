/*
 * Builds a template's nodes from data in two steps. BuildNodes makes the dormant tree under the
 * template container, applies the settings of each node and collects the components, with their
 * data, in unread_. ReadComponents then fills in the components' fields; it has to come after
 * BuildNodes, because a field may refer to a node or component anywhere in the template.
 * ReportingErrors wraps single settings, entries and components, which confines a mistake to that
 * piece.
 */
#include "engine/scene/templates/TemplateBuilder.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/data/DataReader.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// ReadEntry passes over these keys. A new setting has to be added here as well as in ReadSettings,
// or its key is taken for a component's field.
constexpr std::string_view kOwnKeys[] = {"name",   "active", "tag",  "layer",  "position", "rotation", "scale",
                                         "anchor", "pivot",  "size", "margin", "slot",     "children"};

// Each also puts the pivot at the edge or corner it names.
const struct {
  // Anchors are fractions of the parent's size with y pointing up, so "top-left" is {0, 1}. Where
  // min and max differ on an axis, the node stretches along it.
  std::string_view name;
  Vec2 min, max, pivot;
} kAnchorPresets[] = {
    {"center", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}}, {"fill", {0, 0}, {1, 1}, {.5f, .5f}},
    {"left", {0, .5f}, {0, .5f}, {0, .5f}},         {"right", {1, .5f}, {1, .5f}, {1, .5f}},
    {"top", {.5f, 1}, {.5f, 1}, {.5f, 1}},          {"bottom", {.5f, 0}, {.5f, 0}, {.5f, 0}},
    {"top-left", {0, 1}, {0, 1}, {0, 1}},           {"top-right", {1, 1}, {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}, {0, 0}},        {"bottom-right", {1, 0}, {1, 0}, {1, 0}},
    {"fill-top", {0, 1}, {1, 1}, {.5f, 1}},         {"fill-bottom", {0, 0}, {1, 0}, {.5f, 0}},
    {"fill-left", {0, 0}, {0, 1}, {0, .5f}},        {"fill-right", {1, 0}, {1, 1}, {1, .5f}},
    {"fill-x", {0, .5f}, {1, .5f}, {.5f, .5f}},     {"fill-y", {.5f, 0}, {.5f, 1}, {.5f, .5f}},
};

Vec4 ReadVec4(const Data& data) {
  Vec4 value;
  DataReader().Read(value, data);
  return value;
}

void ReadAnchor(Node& node, const Data& data) {
  // A list gives min x, min y, max x and max y, and leaves the pivot as it is.
  if (data.IsList()) {
    const Vec4 corners = ReadVec4(data);
    return node.SetAnchors({corners.x, corners.y}, {corners.z, corners.w});
  }
  for (const auto& preset : kAnchorPresets) {
    if (preset.name != data.AsString()) continue;
    node.SetAnchors(preset.min, preset.max);
    return node.SetPivot(preset.pivot);
  }
  data.Fail("unknown anchor \"" + data.AsString() + "\"");
}

// One number, [x, y] or [left, top, right, bottom]: the distance kept from the edges that the node is anchored to.
void ReadMargin(Node& node, const Data& data) {
  // Two numbers serve both sides of their axis: [10, 20] gives left 10, top 20, right 10 and
  // bottom 20.
  const Vec4 sides = data.Items().size() == 2 ? Vec4(data.AsVec2(), data.AsVec2()) : ReadVec4(data);
  // The y axis points up, so the low corner takes left and bottom, and the high corner right and
  // top.
  const Vec2 low(sides.x, sides.w), high(sides.z, sides.y);
  Vec2 min = node.OffsetMin(), max = node.OffsetMax();
  for (int axis = 0; axis < 2; ++axis) {
    const float from = node.AnchorMin()[axis];
    const bool stretches = from != node.AnchorMax()[axis];
    // On a stretched axis the margin moves both edges inwards: with "fill" and 10, min grows by 10
    // and max shrinks by 10. Anchored to one edge, the node shifts without a change of size: with
    // "right" and 10, both x offsets move by -10. An anchor between the edges, such as .5, gives
    // no shift.
    const float shift = from == 0 ? low[axis] : from == 1 ? -high[axis] : 0;
    min[axis] += stretches ? low[axis] : shift;
    max[axis] += stretches ? -high[axis] : shift;
  }
  node.SetOffsets(min, max);
}

void ReadSettings(Node& node, const Data& data) {
  // An absent key leaves its setting unchanged.
  const auto read = [&](std::string_view key, const std::function<void(const Data&)>& apply) {
    if (const Data* value = data.Find(key)) ReportingErrors(*value, [&] { apply(*value); });
  };
  read("name", [&](const Data& value) { node.SetName(value.AsString()); });
  read("active", [&](const Data& value) { node.SetActive(value.AsBool()); });
  read("tag", [&](const Data& value) { node.SetTag(value.AsString()); });
  read("layer", [&](const Data& value) { node.SetLayer(LayerIndex(value.AsString())); });
  // The settings are applied in this order, whatever the order in the data. An anchor preset sets
  // the pivot, which an explicit `pivot` then replaces. The margin is added to the offsets, so
  // anchor, size and position have to be in place before it.
  read("anchor", [&](const Data& value) { ReadAnchor(node, value); });
  read("pivot", [&](const Data& value) { node.SetPivot(value.AsVec2()); });
  read("size", [&](const Data& value) { node.SetSizeDelta(value.AsVec2()); });
  read("position", [&](const Data& value) { node.SetAnchoredPosition3D(value.AsVec3()); });
  read("margin", [&](const Data& value) { ReadMargin(node, value); });
  read("scale", [&](const Data& value) { node.SetLocalScale(value.AsVec3(1)); });
  // A single number is a turn about the z axis.
  read("rotation",
       [&](const Data& value) { node.SetLocalEuler(value.IsScalar() ? Vec3(0, 0, value.AsFloat()) : value.AsVec3()); });
}

// Components are capitalised, but for the few classes whose names are not.
bool IsComponentKey(const Data& entry) {
  if (std::isupper(static_cast<unsigned char>(entry.Key()[0]))) return true;
  const TypeInfo* type = Types::FindByName(entry.Key());
  return type && type->IsA(DescriptionOf<Component>());
}

bool HasNodeKey(const TypeInfo& type, const std::string& key) {
  const FieldInfo* field = type.FindField(key);
  return field && field->nodeKey;
}

// The whole key is looked up, so one with a suffix, like "TuaFlag#2", names no type here and is
// never a base; ReadEntry takes the suffix off.
const TypeInfo* TypeNamedBy(const Data& entry) {
  return IsComponentKey(entry) ? Types::FindByName(entry.Key()) : nullptr;
}

// The class of a key that only gives defaults: one like `Menu`, of which only subclasses can be made, or one whose
// subclass the node names too. Null for any other key.
const TypeInfo* BaseNamedBy(const Data& entry, const Data& node) {
  const TypeInfo* type = TypeNamedBy(entry);
  if (!type) return nullptr;
  // An abstract type without a concrete subclass is not a base either. Its key goes on to
  // ReadEntry, where MakeComponent fails on it.
  if (!type->makeObject) return Types::ConcreteSubclassesOf(*type).empty() ? nullptr : type;
  const auto namesSubclass = [&](const Data& other) {
    const TypeInfo* otherType = TypeNamedBy(other);
    return otherType && otherType != type && otherType->IsA(*type);
  };
  return std::ranges::any_of(node.Items(), namesSubclass) ? type : nullptr;
}

// A bare value, say 5, becomes a map that holds 5 under the empty key, so that other fields can be
// set beside it. Maps and null are left as they are.
void MakeMap(Data& fields) {
  if (fields.IsMap() || fields.IsNull()) return;
  Data shorthand = std::exchange(fields, fields.Derive(Data::Kind::Map));
  fields.Set("", std::move(shorthand));
}

}  // namespace

Node& TemplateBuilder::BuildNodes(const Data& root, const std::string& name) {
  return BuildNode(root, World::Get().TemplateContainer(), name);
}

Node& TemplateBuilder::BuildNode(const Data& data, Node& parent, const std::string& defaultName) {
  Node& node = World::Get().AddDormantNode(parent, defaultName);
  // Set before the settings are read, so that `layer` can replace it. Children are built later and
  // inherit the final value.
  node.SetLayer(parent.Layer());
  if (!data.IsMap()) {
    if (!data.IsNull()) data.Report("expected a node");
    return node;
  }
  ReadSettings(node, data);
  // Components come first, so that a node key goes to one that the node names.
  for (const bool components : {true, false}) {
    for (const Data& entry : data.Items()) {
      // Entries that only give defaults are left for the loop below, which needs all components of
      // the node to be present.
      if (IsComponentKey(entry) != components || BaseNamedBy(entry, data)) continue;
      ReportingErrors(entry, [&] { ReadEntry(node, entry); });
    }
  }
  // Runs after the components and node keys, so that defaults fill only the fields that those left
  // unset.
  for (const Data& entry : data.Items()) {
    if (const TypeInfo* base = BaseNamedBy(entry, data))
      ReportingErrors(entry, [&] { SupplyDefaults(node, *base, entry); });
  }
  // Children come last because ReadNodeKey and SupplyDefaults walk back from the end of unread_
  // and stop at the first component of another node. Entries of a child would hide those of this
  // node.
  if (const Data* children = data.Find("children")) {
    if (!children->IsList() && !children->IsNull()) children->Report("expected a list");
    for (const Data& child : children->Items()) BuildNode(child, node, "node");
  }
  return node;
}

void TemplateBuilder::ReadEntry(Node& node, const Data& entry) {
  if (!IsComponentKey(entry)) {
    if (std::ranges::find(kOwnKeys, entry.Key()) == std::end(kOwnKeys)) ReadNodeKey(node, entry);
    return;
  }
  // "TuaFlag#2" is a second component of that type.
  const TypeInfo* type = Types::FindByName(entry.Key().substr(0, entry.Key().find('#')));
  if (!type || !type->IsA(DescriptionOf<Component>())) entry.Fail("unknown component type");
  AddComponent(node, *type, entry);
}

TemplateBuilder::Unread& TemplateBuilder::AddComponent(Node& node, const TypeInfo& type, const Data& fields) {
  return unread_.emplace_back(
      Unread{&World::Get().AddDormantComponent(node, World::MakeComponent(type)), &type, fields});
}

void TemplateBuilder::ReadNodeKey(Node& node, const Data& entry) {
  Unread* owner = nullptr;
  // The walk goes backwards and does not stop at a match, so the component that was added first
  // gets the key.
  for (auto own = unread_.rbegin(); own != unread_.rend() && own->component->GetNode() == &node; ++own) {
    if (HasNodeKey(*own->type, entry.Key())) owner = &*own;
  }
  if (!owner) {
    const auto& types = Types::All();
    // With no owner on the node, the key itself brings in a component: the first type in the
    // registry that can be made and has this node key. It starts with an empty map, and a second
    // key of the same type then finds it in the walk above.
    const auto type =
        std::ranges::find_if(types, [&](auto* t) { return t->makeObject && HasNodeKey(*t, entry.Key()); });
    if (type == types.end()) entry.Fail("unknown field of a node");
    owner = &AddComponent(node, **type, entry.Derive(Data::Kind::Map));
  }
  MakeMap(owner->fields);
  owner->fields.Set(entry.Key(), entry);
}

// Gives each field to every component on the node that derives from `base` and does not have it
// yet. When two bases supply the same field, the one that comes first in the data wins.
void TemplateBuilder::SupplyDefaults(Node& node, const TypeInfo& base, const Data& defaults) {
  // A lone value names no field, so it cannot serve as a default.
  if (defaults.IsScalar()) defaults.Fail("expected the fields of " + base.name);
  for (const Data& field : defaults.Items()) {
    if (!base.FindField(field.Key())) field.Fail(base.name + " has no such field");
    for (auto own = unread_.rbegin(); own != unread_.rend() && own->component->GetNode() == &node; ++own) {
      if (!own->type->IsA(base) || own->fields.Find(field.Key())) continue;
      MakeMap(own->fields);
      own->fields.Set(field.Key(), field);
    }
  }
}

void TemplateBuilder::ReadComponents() {
  for (const Unread& unread : unread_) {
    // The component's node is the scope from which its references are resolved, such as the
    // nearest target of a MethodCall.
    DataReader reader(unread.component->GetNode());
    ReportingErrors(unread.fields, [&] { reader.Read(*unread.type, AddressOf(*unread.component), unread.fields); });
  }
}

}  // namespace engine
