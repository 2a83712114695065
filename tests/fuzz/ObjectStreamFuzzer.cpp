#include <cstdlib>

#include "engine/reflect/TypeBuilder.h"
#include "engine/storage/Disk.h"
#include "engine/storage/ObjectStream.h"
#include "tests/engine/storage/SampleRecords.h"

using namespace engine;

// Puts one good stream into the corpus, which is the last argument.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
  sample::RegisterRecords();
  const Disk::Path corpus = (*arguments)[*count - 1];
  Disk::Current().Write(corpus / "club", ObjectStream::Write(*sample::MakeClub()));
  return 0;
}

// Any bytes are either refused, or give a graph that can be saved and loaded again without change.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t count) {
  const Ref<Object> graph = ObjectStream::Read({bytes, count}, DescriptionOf<Object>());
  if (!graph) return 0;
  const Bytes saved = ObjectStream::Write(*graph);
  const Ref<Object> loaded = ObjectStream::Read(saved, DescriptionOf<Object>());
  if (!loaded || ObjectStream::Write(*loaded) != saved) std::abort();
  return 0;
}
