/*
 * Turns a graph of records into bytes and back, one GraphWriter or GraphReader per call; a
 * BadStream met in reading becomes an empty result with its text in `error`, while other
 * exceptions pass through.
 */
#include "engine/storage/ObjectStream.h"

#include "engine/storage/stream/GraphReader.h"
#include "engine/storage/stream/GraphWriter.h"

namespace engine::ObjectStream {

Bytes Write(const Object& root) { return GraphWriter().Write(root); }

Ref<Object> Read(ByteView bytes, const TypeInfo& rootType, std::string* error, std::string* unknownMember) {
  try {
    GraphReader reader(bytes);
    Ref<Object> root(reader.ReadRoot(rootType));
    if (unknownMember) *unknownMember = reader.UnknownMember();
    return root;
  } catch (const BadStream& bad) {
    if (error) *error = bad.what();
    return nullptr;
  }
}

}  // namespace engine::ObjectStream
