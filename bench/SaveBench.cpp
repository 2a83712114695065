#include <benchmark/benchmark.h>

#include "core/save/FileManager.h"
#include "core/save/SaveCipher.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/storage/Disk.h"
#include "engine/storage/UserFolders.h"

// A guarded save should cost at most twice the enciphering, writing, reading and deciphering of its bytes. The records
// here have the mix of a long career's: many small ones, with enumerations, short texts, lists and maps.
namespace VellPackage {
namespace {

enum class Trait { Plain };
void Describe(EnumBuilder<Trait>& type) { type.Values<Trait::Plain>(); }

struct Ability : Record {
  static void Describe(TypeBuilder<Ability>& type) {
    type.Fields<&Ability::trait, &Ability::value, &Ability::level, &Ability::experience, &Ability::peak>();
  }

  Trait trait = Trait::Plain;
  float value = 0;
  int level = 0;
  int experience = 0;
  int peak = 0;
};

struct Veteran : Record {
  static void Describe(TypeBuilder<Veteran>& type) {
    using T = Veteran;
    type.Fields<&T::name, &T::uid, &T::hair, &T::skin, &T::abilities, &T::outfit, &T::ticks, &T::record>();
  }

  std::string name = "Mina Park";
  int uid = 0;
  Color hair;
  Color skin;
  std::vector<Ref<Ability>> abilities;
  std::vector<std::string> outfit{"cap01", "shirt04", "shoes02"};
  std::vector<int> ticks = std::vector(12, 0);
  OrderedMap<Trait, float> record;
};

struct LongCareer : Record {
  static void Describe(TypeBuilder<LongCareer>& type) { type.Field<&LongCareer::players>(); }

  std::vector<Ref<Veteran>> players;
};

Ref<FileData> MakeEnvelope() {
  constexpr int kPlayers = 800;
  Register<Ability>();
  Register<Veteran>();
  Register<LongCareer>();
  const Ref<LongCareer> career = MakeRef<LongCareer>();
  for (int i = 0; i < kPlayers; ++i) {
    Veteran& player = *career->players.emplace_back(MakeRef<Veteran>());
    for (int k = 0; k < 4; ++k) player.abilities.push_back(MakeRef<Ability>());
    for (int k = 0; k < 12; ++k) player.record.Set(static_cast<Trait>(k), 1);
  }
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
}  // namespace VellPackage
