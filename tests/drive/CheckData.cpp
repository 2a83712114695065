#include "tests/drive/CheckData.h"

#include <algorithm>
#include <fstream>

#include "app/Game.h"
#include "app/Installation.h"
#include "engine/assets/DataCheck.h"
#include "engine/assets/DataFiles.h"
#include "engine/assets/DataReader.h"
#include "engine/scene/Component.h"

namespace drive {
namespace {

using namespace engine;

// The component types that no shipped file needs to use, each with its reason.
Data ReadExcuses() {
  const std::filesystem::path file = app::ProjectRoot() / "tests/drive/unused-components.yaml";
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
                "; use it, or give the reason in tests/drive/unused-components.yaml");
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
  app::EndGame();
}

}  // namespace drive
