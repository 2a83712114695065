/*
 * Keeps triangles in GL buffers and draws them through a vertex array, which remembers the
 * attribute layout and the index buffer. The first constructor makes empty buffers for Upload to
 * fill before Draw; the second makes an array that borrows another's buffers and replaces one
 * attribute. Draws from every buffer feed one running count that decides when a software driver is
 * flushed.
 */
#include "engine/render/gpu/VertexBuffer.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/Gpu.h"

namespace engine {
namespace {

// A driver that draws in software keeps the triangles of a frame in memory until it is told to draw them. Handing
// them over every few thousand keeps that memory small, and costs no time.
void HandOverNowAndThen(size_t indexCount) {
  constexpr size_t kIndicesAtOnce = 3 * 6000;
  // Carried over between frames. Two draws of 10,000 indices reach 20,000, past the limit of
  // 18,000, so the second flushes and the count restarts at 0.
  static size_t waiting = 0;
  if (!Gpu::IsSoftware()) return;
  waiting += indexCount;
  if (waiting < kIndicesAtOnce) return;
  glFlush();
  waiting = 0;
}

}  // namespace

VertexBuffer::VertexBuffer(size_t vertexSize, std::initializer_list<Attribute> attributes)
    : vertexSize_(vertexSize), attributes_(attributes) {
  Gpu::Require();
  glGenVertexArrays(1, &array_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  // Recorded in the bound array, so Upload and Draw reach the indices by binding just the array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  for (size_t location = 0; location < attributes_.size(); ++location)
    Point(location, attributes_[location], vertexSize);
}

// The index count is copied here, so a later Upload to `shared` would not change what Draw()
// covers. indices_ stays 0, which glDeleteBuffers ignores.
VertexBuffer::VertexBuffer(const VertexBuffer& shared, int location, Attribute attribute,
                           std::span<const std::byte> values)
    : vertexSize_(shared.vertexSize_), attributes_(shared.attributes_), indexCount_(shared.indexCount_) {
  glGenVertexArrays(1, &array_);
  glGenBuffers(1, &vertices_);
  glBindVertexArray(array_);
  // The array keeps the shared indices; only its own values are this buffer's to delete.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, shared.indices_);
  // glVertexAttribPointer captures the buffer bound at that moment, hence the shared vertices
  // first and this buffer's own values afterwards.
  glBindBuffer(GL_ARRAY_BUFFER, shared.vertices_);
  for (size_t other = 0; other < attributes_.size(); ++other) {
    if (static_cast<int>(other) != location) Point(other, attributes_[other], vertexSize_);
  }
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, values.size_bytes(), values.data(), GL_STATIC_DRAW);
  attribute.offset = 0;
  Point(location, attribute, 0);
}

VertexBuffer::~VertexBuffer() {
  glDeleteVertexArrays(1, &array_);
  glDeleteBuffers(1, &vertices_);
  glDeleteBuffers(1, &indices_);
}

void VertexBuffer::Point(int location, const Attribute& attribute, size_t stride) const {
  const bool isBytes = attribute.type == Attribute::Bytes;
  glEnableVertexAttribArray(location);
  // Bytes are normalized, so 255 reads as 1.0. A stride of 0 means tightly packed.
  glVertexAttribPointer(location, attribute.count, isBytes ? GL_UNSIGNED_BYTE : GL_FLOAT, isBytes, stride,
                        reinterpret_cast<const void*>(attribute.offset));
}

void VertexBuffer::Upload(const void* vertices, size_t vertexCount, std::span<const uint32_t> indices) {
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, vertexCount * vertexSize_, vertices, GL_DYNAMIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
  indexCount_ = indices.size();
}

void VertexBuffer::Draw(size_t firstIndex, size_t indexCount) const {
  glBindVertexArray(array_);
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
  HandOverNowAndThen(indexCount);
}

}  // namespace engine
