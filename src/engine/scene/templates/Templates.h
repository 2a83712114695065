#pragma once

#include "engine/scene/Component.h"

// A template is a tree of nodes read from a data file. It is never active, lives for the whole run, and is copied to be
// used. Code reaches one by its path, or through a Handle field whose value in data is "@Folder/Name".
namespace engine {

namespace Templates {

// "Menu/MenuOption". Empty when there is no such file.
Handle<Node> Find(const std::string& path);
// As Find, but a missing template is reported.
Handle<Node> Get(const std::string& path);
// Every template below the folder, by file name. This parses them all.
std::vector<Handle<Node>> LoadAll(const std::string& folder);

// For DataReader. The object that `data` refers to from `scope`: a node, or the component for which `accepts` holds.
Object* Resolve(const Data& data, Handle<Node> scope, const std::function<bool(Object*)>& accepts);
// Where a reference is left out of the data: the same for the nearest descendant named like the field, or null.
Object* ResolveByName(std::string_view name, Handle<Node> scope, const std::function<bool(Object*)>& accepts);

}  // namespace Templates

// Copies a template, or any node, with its subtree. References inside the subtree follow the copy; others are kept. The
// copy keeps the local pose, is named `name` + "(Clone)", and if active has run its hooks when this returns.
Handle<Node> Instantiate(Handle<Node> original, Handle<Node> parent = nullptr);
// `prepare` sees the copy in its place, before any hook has run.
Handle<Node> Instantiate(Handle<Node> original, Handle<Node> parent, const std::function<void(Node&)>& prepare);

// Copies the component's node and answers the copy's T.
template <class T>
requires std::is_base_of_v<Component, T> Handle<T> Instantiate(Handle<T> original, Handle<Node> parent = nullptr) {
  const Handle<Node> copy = Instantiate(original->GetNode(), parent);
  return copy ? copy->template GetComponent<T>() : nullptr;
}

}  // namespace engine
