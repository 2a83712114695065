#pragma once

#include <map>

#include "engine/assets/data/DataFiles.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Templates.h"

namespace test {

// A component with one field of each kind of reference, which logs its hooks and runs a test's code inside them.
class Probe : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Probe>& type) {
    type.Base<Component>();
    type.Fields<&Probe::number, &Probe::text>();
    type.OptionalFields<&Probe::target, &Probe::other, &Probe::marks>();
  }

  static inline std::string log;
  static inline std::map<std::string, std::function<void(Probe&)>> inHook;

  int number = 0;
  std::string text;
  engine::Handle<engine::Node> target;
  engine::Handle<Probe> other;
  std::vector<engine::Handle<engine::Node>> marks;

 private:
  void OnCreated() override { Hook("created"); }
  void OnEnabled() override { Hook("enabled"); }
  void OnStart() override { Hook("start"); }
  void Update() override { Hook("update"); }
  void OnDisabled() override { Hook("disabled"); }
  void OnDestroyed() override { Hook("destroyed"); }

  void Hook(const std::string& hook) {
    log += text + ":" + hook + " ";
    if (const auto call = inHook.find(hook); call != inHook.end()) call->second(*this);
  }
};

// The template of a file that holds `yaml`.
inline engine::Handle<engine::Node> TemplateOf(const std::string& path, const std::string& yaml) {
  static const bool registered = (engine::Register<Probe>(), true);
  engine::DataFiles::AddText(path + ".yaml", yaml);
  return registered ? engine::Templates::Find(path) : nullptr;
}

}  // namespace test
