#include "tests/drive/checks/CheckData.h"

#include <algorithm>
#include <fstream>

#include "app/Game.h"
#include "app/Installation.h"
#include "core/local/Localization.h"
#include "engine/assets/data/DataCheck.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/assets/data/DataReader.h"
#include "engine/scene/Component.h"

namespace drive {
namespace {

using namespace engine;

// The component types that no shipped file needs to use, each with its reason.
Data ReadExcuses() {
  const std::filesystem::path file = app::ProjectRoot() / "tests/drive/checks/unused-components.yaml";
  std::ifstream stream(file);
  return Data::Parse(std::string(std::istreambuf_iterator<char>(stream), {}), file);
}

bool IsUsed(const TypeInfo& type) {
  return std::ranges::any_of(Types::ConcreteSubclassesOf(type),
                             [](const TypeInfo* kind) { return DataReader::WasRead(*kind); }) ||
         DataReader::WasRead(type);
}

void CheckComponentsAreUsed() {
  const Data excuses = ReadExcuses();
  for (const Data& excuse : excuses.Items()) {
    if (!Types::FindByName(excuse.Key())) excuse.Report("there is no such type");
    if (excuse.IsNull()) excuse.Report("the reason is missing");
  }
  for (const TypeInfo* type : Types::ConcreteSubclassesOf(TypeOf<Component>())) {
    if (IsUsed(*type) || excuses.Find(type->name)) continue;
    ReportFault("no shipped file uses " + type->name +
                "; use it, or give the reason in tests/drive/checks/unused-components.yaml");
  }
}

// Only keys that stand in the code as a whole can be seen this way; a play-through finds the others.
void CheckTextKeysInCode() {
  constexpr std::string_view kLookUp = "Localization::Get(\"";
  for (const auto& file : std::filesystem::recursive_directory_iterator(app::ProjectRoot() / "src")) {
    if (file.path().extension() != ".cpp") continue;
    std::ifstream stream(file.path());
    const std::string code(std::istreambuf_iterator<char>(stream), {});
    for (size_t at = code.find(kLookUp); at != code.npos; at = code.find(kLookUp, at)) {
      at += kLookUp.size();
      const size_t end = code.find('"', at);
      const std::string key = code.substr(at, end - at);
      if (code[end + 1] != ')' || VellPackage::Localization::Exists(key)) continue;
      ReportFault(file.path().filename().string() + ": unknown text \"" + key + '"');
    }
  }
}

}  // namespace

void CheckData() {
  DataReader::EnableChecks();
  LoadAllData();
  CheckComponentsAreUsed();
  // Names of texts, sounds and objects are looked up in the services, which exist once the game has started.
  app::StartGame();
  DataReader::RunChecks();
  CheckTextKeysInCode();
  app::EndGame();
}

}  // namespace drive
