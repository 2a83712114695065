/*
 * Brings the machine models on the places in line with the layout held in info. SetMachine writes
 * the layout first and then has UpdateModel compare each place with its template, so that just the
 * places that differ are rebuilt. The sound and OnTrainingAreaChange come last, when listeners can
 * already find the new model. Init must run before the other methods, because it sizes the lists
 * that they index by place.
 */
#include "club/houses/TrainingMachManager.h"

#include "core/audio/Audio.h"
#include "core/utility/TransformExtension.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Templates.h"
#include "people/actions/FieldActionPointManager.h"
#include "people/crowd/PeopleManager.h"
#include "town/TycoonState.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// Sends away whoever is using the machine, and withdraws its action points.
void Dismantle(Handle<Node> model) {
  // The points are found through the model's children, so people and points are dealt with before
  // the model is destroyed.
  for (const Handle<FieldActionPoint> point : model->GetComponentsInChildren<FieldActionPoint>()) {
    if (PeopleManager::Instance) PeopleManager::Instance->ReleasePeopleFromActionPoint(point->uid);
    FieldActionPointManager::Instance()->RemoveActionPoint(point);
  }
  model->DestroyNow();
}

}  // namespace

void TrainingMachManager::Describe(TypeBuilder<TrainingMachManager>& type) {
  using T = TrainingMachManager;
  type.Base<Component>();
  type.Fields<&T::machinePlace, &T::machineAnchor>();
  type.Methods<&T::BuildModeOff>();
}

void TrainingMachManager::OnCreated() {
  if (!TycoonState::Instance) return;
  Instance = this;
  // GetMachineObj searches the anchor's children, so anything left there could be taken for a
  // machine.
  TransformExtension::Clear(machineAnchor);
  const Ref<HouseVal> house = TycoonState::Instance->selectedHouse;
  Init(house ? house->contentsData.As<HouseTrainingInfo>() : nullptr);
}

void TrainingMachManager::Init(Ref<HouseTrainingInfo> trainingInfo) {
  // The record is shared, not copied, so SetMachine's changes reach the one that was passed in.
  // The substitute for a null record is held by this manager alone.
  info = trainingInfo ? trainingInfo : MakeRef<HouseTrainingInfo>();
  info->PadTo(machinePlace.size());
  machinesObj.resize(machinePlace.size());
  UpdateModel();
}

void TrainingMachManager::UpdateModel() {
  for (int place = 0; place < std::ssize(machinePlace); ++place) UpdateModelAt(place);
}

void TrainingMachManager::BuildNewMachine(int num, const std::string& machineId, int grade) {
  SetMachine(num, machineId, grade, "build");
}

void TrainingMachManager::RemoveMachine(int num) {
  // Clearing a place that is already free plays no sound and raises no event.
  if (!info->machines.at(num).empty()) SetMachine(num, "", 0, "destroy");
}

Handle<Node> TrainingMachManager::GetMachineObj(int index) const {
  constexpr float kOnThePlace = 0.1f;
  const Vec3 place = machinePlace.at(index)->WorldPosition();
  for (const Handle<Node> model : machineAnchor->Children()) {
    // UpdateModelAt moves a model onto its place, so position identifies it; the tolerance absorbs
    // float rounding.
    if (glm::distance(model->WorldPosition(), place) < kOnThePlace) return model;
  }
  return nullptr;
}

void TrainingMachManager::SetMachine(int place, const std::string& machineId, int grade, const std::string& sound) {
  info->machines.at(place) = machineId;
  info->machineGrade.at(place) = grade;
  UpdateModel();
  Audio::PlayOneShot(sound);
  OnTrainingAreaChange.Raise();
}

Handle<Node> TrainingMachManager::TemplateAt(int place) const {
  const std::string& machineId = info->machines[place];
  // An unknown id or a grade beyond the machine's list throws here instead of yielding an empty
  // template.
  return machineId.empty() ? nullptr
                           : TrainingMachine::dict.at(machineId)->playablePrefab.at(info->machineGrade[place]);
}

void TrainingMachManager::UpdateModelAt(int place) {
  const Handle<Node> wanted = TemplateAt(place);
  Handle<Node>& model = machinesObj[place];
  // A model that already matches is kept, along with the people on it. Otherwise the handle reads
  // as empty once its node is destroyed, which lets the next test build the replacement in the
  // same call.
  if (model && !(wanted && Contains(model->Name(), wanted->Name()))) Dismantle(model);
  if (wanted && !model) {
    model = Instantiate(wanted, machineAnchor);
    TransformExtension::MatchCoodiExceptScale(model, machinePlace[place]);
  }
  machinePlace[place]->SetActive(!wanted);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
