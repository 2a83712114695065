#include "engine/render/gpu/VertexBuffer.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/Gpu.h"

namespace engine {

VertexBuffer::VertexBuffer(size_t vertexSize, std::initializer_list<Attribute> attributes) : vertexSize_(vertexSize) {
  Gpu::Require();
  glGenVertexArrays(1, &array_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    const bool isBytes = attribute.type == Attribute::Bytes;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.count, isBytes ? GL_UNSIGNED_BYTE : GL_FLOAT, isBytes, vertexSize,
                          reinterpret_cast<const void*>(attribute.offset));
  }
}

VertexBuffer::~VertexBuffer() {
  glDeleteVertexArrays(1, &array_);
  glDeleteBuffers(1, &vertices_);
  glDeleteBuffers(1, &indices_);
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
}

}  // namespace engine
