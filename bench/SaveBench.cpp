#include <benchmark/benchmark.h>

#include "club/career/UserData.h"
#include "core/save/FileManager.h"
#include "core/save/SaveCipher.h"
#include "engine/reflect/Cloner.h"
#include "engine/storage/Disk.h"
#include "engine/storage/UserFolders.h"

// A guarded save should cost at most twice the enciphering, writing, reading and deciphering of its bytes.
namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// A copy of the career, grown by more retired players than ten seasons leave.
Ref<FileData> MakeEnvelope() {
  constexpr size_t kRetiredPlayers = 300;
  const Ref<UserData> career = Clone(UserData::Instance);
  const PlayerList& models = career->teamDatas.back()->allPlayer;
  for (size_t i = 0; i < kRetiredPlayers; ++i) career->retiredPlayers.push_back(Clone(models.at(i % models.size())));
  return MakeRef<FileData>(career);
}

void GuardedSave(benchmark::State& state) {
  const Ref<FileData> envelope = MakeEnvelope();
  for (auto _ : state) {
    if (!FileManager::WriteFileDataToInternalPath("bench", envelope, true, false)) state.SkipWithError("not saved");
  }
}
BENCHMARK(GuardedSave)->Unit(benchmark::kMillisecond);

void GuardedSaveBytesAlone(benchmark::State& state) {
  const Bytes stream = ObjectStream::Write(*MakeEnvelope());
  const DesCipher cipher = SaveCipher::Load().value();
  const Disk::Path file = UserFolders::DataFile("bench.bytes");
  for (auto _ : state) {
    Disk::Current().Write(file, cipher.Encipher(stream));
    benchmark::DoNotOptimize(cipher.Decipher(Disk::Current().Read(file).value()));
  }
  state.counters["bytes"] = static_cast<double>(stream.size());
}
BENCHMARK(GuardedSaveBytesAlone)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
