#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace engine {

// Indexed triangles on the GPU. Make one only when about to draw: it needs the context.
class VertexBuffer {
 public:
  // One shader input; the first attribute is location 0. Bytes read as 0..1.
  struct Attribute {
    enum Type { Floats, Bytes };
    Type type;
    int count;
    size_t offset;
  };

  VertexBuffer(size_t vertexSize, std::initializer_list<Attribute> attributes);
  ~VertexBuffer();
  VertexBuffer(const VertexBuffer&) = delete;
  VertexBuffer& operator=(const VertexBuffer&) = delete;

  // Replaces the contents; fit for every frame.
  void Upload(const void* vertices, size_t vertexCount, std::span<const uint32_t> indices);

  void Draw() const { Draw(0, indexCount_); }
  void Draw(size_t firstIndex, size_t indexCount) const;

 private:
  size_t vertexSize_;
  size_t indexCount_ = 0;
  unsigned array_ = 0;
  unsigned vertices_ = 0;
  unsigned indices_ = 0;
};

}  // namespace engine
