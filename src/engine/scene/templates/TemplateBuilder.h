#pragma once

#include <deque>

#include "engine/assets/data/Data.h"
#include "engine/scene/Component.h"

namespace engine {

// Makes a template from a data tree in two passes, so that a field can refer to any node of it. What is wrong with one
// entry is reported, and the rest is still built.
class TemplateBuilder {
 public:
  // The nodes and their components, with no field read yet.
  Node& BuildNodes(const Data& root, const std::string& name);
  void ReadComponents();

 private:
  struct Unread {
    Component* component;
    const TypeInfo* type;
    Data fields;
  };

  Node& BuildNode(const Data& data, Node& parent, const std::string& defaultName);
  void ReadEntry(Node& node, const Data& entry);
  Unread& AddComponent(Node& node, const TypeInfo& type, const Data& fields);
  void ReadNodeKey(Node& node, const Data& entry);
  // Gives the node's components of that base the fields that they do not set themselves.
  void SupplyDefaults(Node& node, const TypeInfo& base, const Data& defaults);

  std::deque<Unread> unread_;
};

}  // namespace engine
