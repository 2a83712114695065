#include "engine/render/Screen.h"

#include <algorithm>

namespace engine::Screen {
namespace {

glm::ivec2 size(1280, 720);

}  // namespace

int Width() { return size.x; }
int Height() { return size.y; }
Vec2 Size() { return size; }
void SetSize(int width, int height) { size = {std::max(1, width), std::max(1, height)}; }

}  // namespace engine::Screen
