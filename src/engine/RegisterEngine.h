#pragma once

namespace engine {

// Makes every type of this layer known by name.
void RegisterEngine();

}  // namespace engine
