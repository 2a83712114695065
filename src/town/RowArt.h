#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace VellPackage::Tycoon {

// Table rows find their models and icons by their own ids; docs/data.md lists the names.
namespace RowArt {

// Gives a row that names no model of its own the template at `path`, or else the node of that name in the
// folder's template "all", when there is one.
void FindModel(Handle<Node>& model, const std::string& path);
// The same for a component on the template's root.
template <class T>
void FindModel(Handle<T>& part, const std::string& path) {
  Handle<Node> model;
  if (!part) FindModel(model, path);
  if (model) part = model->GetComponent<T>();
}

// The sprite "icon_" + `name`, when there is one, takes the place of the row's emoji.
void FindIcon(const Sprite*& icon, const std::string& name);

// For the data check: a folder that holds models must hold one for every row.
void CheckModel(Handle<Object> model, const std::string& folder);

}  // namespace RowArt
}  // namespace VellPackage::Tycoon
