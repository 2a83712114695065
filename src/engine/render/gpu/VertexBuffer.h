#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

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
  // Draws the vertices and indices of `shared`, but takes the attribute at `location` from `values` instead, one
  // tightly packed `attribute` a vertex. `shared` must outlive it and keep its contents.
  VertexBuffer(const VertexBuffer& shared, int location, Attribute attribute, std::span<const std::byte> values);
  ~VertexBuffer();
  VertexBuffer(const VertexBuffer&) = delete;
  VertexBuffer& operator=(const VertexBuffer&) = delete;

  // Replaces the contents, of a buffer that has its own; fit for every frame.
  void Upload(const void* vertices, size_t vertexCount, std::span<const uint32_t> indices);

  void Draw() const { Draw(0, indexCount_); }
  void Draw(size_t firstIndex, size_t indexCount) const;

 private:
  void Point(int location, const Attribute& attribute, size_t stride) const;

  size_t vertexSize_;
  std::vector<Attribute> attributes_;
  size_t indexCount_ = 0;
  unsigned array_ = 0;
  unsigned vertices_ = 0;
  unsigned indices_ = 0;
};

}  // namespace engine
