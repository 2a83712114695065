/*
 * Rewrites the short form of an action into its long form, then builds the action by reflection. A
 * table maps each short key to a function that expands it; Read looks up the first key of a line
 * there, merges the further keys into the result, and fills a new object from the fields.
 */
#include "engine/fsm/ActionForms.h"

#include <map>

#include "engine/assets/data/DataReader.h"

namespace engine::ActionForms {
namespace {

std::map<std::string, std::function<Data(const Data&)>>& Forms() {
  static std::map<std::string, std::function<Data(const Data&)>> forms;
  return forms;
}

// A lone value serves for a list of one.
Data Fitted(const Data& value, const std::string& className, const std::string& fieldName) {
  const TypeInfo* type = Types::FindByName(className);
  const FieldInfo* field = type ? type->FindField(fieldName) : nullptr;
  // A map or a list passes unchanged, and so does a value for an unknown class or field.
  if (!value.IsScalar() || !field || field->type().kind != TypeKind::List) return value;
  Data list = value.Derive(Data::Kind::List);
  list.Items().push_back(value);
  return list;
}

Data LongForm(const Data& line) {
  if (!line.IsMap() || line.Items().empty()) line.Fail("an action is written `name: value`");
  const Data& head = line.Items().front();
  const auto form = Forms().find(head.Key());
  if (form == Forms().end()) {
    // A single unknown key may be a class name, which Read checks. With several keys the line
    // cannot be a long form.
    if (line.Items().size() > 1) line.Fail("unknown short form '" + head.Key() + "'");
    return line;
  }
  Data expanded = form->second(head);
  // `{wait: 1.5, realTime: true}` first becomes `WaitAction: {seconds: 1.5}` and gets `realTime`
  // here.
  for (const Data& extra : std::span(line.Items()).subspan(1)) expanded.Items().front().Set(extra.Key(), extra);
  return expanded;
}

}  // namespace

void Add(const std::string& key, const std::string& className, const std::string& field, const std::string& presets) {
  // The strings are captured by copy, since the function outlives this call.
  Add(key, [=](const Data& value) {
    const Data presetFields = Data::Parse(presets, key);
    Data fields = value.Derive(Data::Kind::Map);
    for (const Data& preset : presetFields.Items()) fields.Set(preset.Key(), preset);
    // A key without a value leaves the field at its default.
    if (!value.IsNull()) fields.Set(field, Fitted(value, className, field));
    Data line = value.Derive(Data::Kind::Map);
    line.Set(className, std::move(fields));
    return line;
  });
}

void Add(const std::string& key, std::function<Data(const Data&)> expand) { Forms()[key] = std::move(expand); }

std::unique_ptr<FsmAction> Read(const Data& line) {
  const Data longForm = LongForm(line);
  const Data& fields = longForm.Items().front();
  const TypeInfo* type = Types::FindByName(fields.Key());
  // The cast below relies on this check of the base class.
  if (!type || !type->makeObject || !type->IsA(TypeOf<FsmAction>())) line.Fail("unknown action '" + fields.Key() + "'");

  std::unique_ptr<FsmAction> action(static_cast<FsmAction*>(type->makeObject().release()));
  DataReader().Read(*type, AddressOf(*action), fields.IsNull() ? fields.Derive(Data::Kind::Map) : fields);
  return action;
}

}  // namespace engine::ActionForms
