#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/data/Data.h"
#include "engine/fsm/FsmAction.h"

// How a line of a graph becomes an action. Any action can be written as its class and fields,
// `PMMenu: {actionType: Open, objNames: [MenuTop]}`, and the common ones have a short form, `open: MenuTop`. Further
// keys beside a short form set further fields: `{menus: [MenuTeam], depth: 2}`.
namespace engine::ActionForms {

// `key: VALUE` then stands for `className: {field: VALUE}`, with the fields of the YAML map `presets` besides.
void Add(const std::string& key, const std::string& className, const std::string& field,
         const std::string& presets = "{}");
// `expand` turns the value into the long form: a map whose one key is the class.
void Add(const std::string& key, std::function<Data(const Data& value)> expand);

// Throws a DataError for a line that is no action.
std::unique_ptr<FsmAction> Read(const Data& line);

}  // namespace engine::ActionForms
