/*
 * The file panel works on one data object that it shares with the file cache: the object is loaded
 * or made, changed at random, and saved through the cache. It has to be in place, as
 * OnButtonInternalLoad sees to, before its values can be changed or shown. The wallet panel writes
 * credits and flags to its labels, and the credit modal takes its wallet from that panel, which
 * must be in the scene.
 */
#include "samples/framework/SampleStores.h"

#include "core/save/FileManager.h"
#include "engine/base/Format.h"
#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/services/Device.h"
#include "engine/text/Label.h"
#include "ui/menu/MenuManager.h"

namespace VellPackage::Sample {
namespace {

constexpr const char* kFileName = "dataSample";

}  // namespace

void SampleDataObj::Describe(TypeBuilder<SampleDataObj>& type) {
  type.Fields<&SampleDataObj::a, &SampleDataObj::b, &SampleDataObj::str>();
}

void SampleMenuFile::Describe(TypeBuilder<SampleMenuFile>& type) {
  using T = SampleMenuFile;
  type.Base<Component>();
  type.Fields<&T::aText, &T::bText, &T::strText, &T::path>();
  type.Methods<&T::OnButtonInternalLoad, &T::OnButtonInternalSave, &T::OnButtonLoad, &T::OnButtonSave,
               &T::OnButtonChangeValue, &T::OnButtonOpenPath>();
}

void SampleMenuFile::OnButtonInternalLoad() {
  data = FileManager::ReadFileBodyFromInternalPath<SampleDataObj>(kFileName, false);
  if (!data) {
    data = MakeRef<SampleDataObj>();
    // A fresh object also goes into the cache under the same name, where the save buttons look for
    // the file.
    FileManager::SetCachedFileData(kFileName, MakeRef<FileData>(data));
  }
  Refresh();
}

void SampleMenuFile::OnButtonInternalSave() { FileManager::WriteCacheToInternalPath(kFileName, true, false); }

void SampleMenuFile::OnButtonLoad() {
  if (const auto read = FileManager::ReadFileBodyFromPath<SampleDataObj>(path)) {
    // Cache and panel are set to the same object, so that later changes reach what gets saved.
    // When nothing could be read, both keep what they had.
    FileManager::GetFileData(kFileName)->fileBody = data = read;
  }
  Refresh();
}

void SampleMenuFile::OnButtonSave() {
  // An empty path ends quietly here; the warning is for a write that failed.
  if (path.empty() || FileManager::WriteFileDataToPath(path, FileManager::GetFileData(kFileName))) return;
  LogWarning("The sample could not be written to " + path);
}

void SampleMenuFile::OnButtonChangeValue() {
  constexpr std::string_view kLetters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  constexpr size_t kLength = 15;
  data->a = Random::Range(0, 100);
  data->b.SetValue(Random::Range(0, 100));
  // Sized first, because the loop writes over the characters that exist: 15 of them, drawn from 62
  // digits and letters.
  data->str.resize(kLength);
  for (char& letter : data->str) letter = kLetters[Random::Range(0, static_cast<int>(kLetters.size()))];
  Refresh();
}

void SampleMenuFile::OnButtonOpenPath() { Device::OpenFolder(FileManager::InternalPath()); }

void SampleMenuFile::Refresh() {
  aText->SetText(FormatNumber(data->a));
  bText->SetText(FormatNumber(data->b.Value()));
  strText->SetText(data->str);
}

void SampleMenuFlagWallet::Describe(TypeBuilder<SampleMenuFlagWallet>& type) {
  using T = SampleMenuFlagWallet;
  type.Base<Component>();
  type.Fields<&T::cashText, &T::pointText, &T::flagText>();
  type.Methods<&T::OnButtonAddFlag, &T::OnButtonRemoveFlag, &T::OnButtonAddCash, &T::OnButtonAddPoint,
               &T::OnButtonSubCash, &T::OnButtonSubPoint>();
}

void SampleMenuFlagWallet::OnEnabled() {
  flag.Init(this);
  wallet.Init(this);
  cash.AddListener(this, &SampleMenuFlagWallet::ShowCash);
  point.AddListener(this, &SampleMenuFlagWallet::ShowPoint);
  // No listener is added for the flags here, so the handlers that change them call ShowFlags
  // themselves.
  ShowFlags();
}

void SampleMenuFlagWallet::OnButtonAddFlag() {
  flag.SetFlag("f-" + std::to_string(flags.size()), fCount++);
  ShowFlags();
}

void SampleMenuFlagWallet::OnButtonRemoveFlag() {
  // The key belongs to the entry about to go, so the call gets a copy of its own.
  if (!flags.empty()) flag.RemoveFlag(std::string(flags.front().key));
  ShowFlags();
}

void SampleMenuFlagWallet::Spend(CostType type) {
  // A refused payment opens the shop modal for the same type and amount.
  if (!wallet.ConsumeCredit(type, kStep)) wallet.PopCreditShopModal({Cost(type, kStep)});
}

void SampleMenuFlagWallet::ShowCash(int64_t value) { cashText->SetText(Format("CASH : {0}", value)); }

void SampleMenuFlagWallet::ShowPoint(int64_t value) { pointText->SetText(Format("POINT : {0}", value)); }

void SampleMenuFlagWallet::ShowFlags() {
  std::string text = Format("Flag Count {0}", flags.size());
  for (const FlagEntity& entity : flags) text += Format("\n {0} : {1}", entity.key, entity.value);
  flagText->SetText(text);
}

void SampleMenuBuyCredit::Describe(TypeBuilder<SampleMenuBuyCredit>& type) {
  type.Base<MenuCreditBuyModal>();
  type.Methods<&SampleMenuBuyCredit::MoveToCashPointShop, &SampleMenuBuyCredit::MoveToPointShop>();
}

void SampleMenuBuyCredit::OnStart() { wallet = Scenes::FindComponent<SampleMenuFlagWallet>()->wallet; }

void SampleMenuBuyCredit::Grant(CostType type) {
  constexpr int kAmount = 1000;
  // A press that arrives when the modal is no longer open grants nothing.
  if (!IsOpen()) return;
  wallet.AddCredit(type, kAmount);
  MenuManager::Instance->CloseMenu(Name());
}

}  // namespace VellPackage::Sample
