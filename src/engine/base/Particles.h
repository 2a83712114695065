#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// A Korean particle whose form follows the sound that ends the word before it. A text that cannot know the word writes
// both forms, as "와(과)", "이(가)", "을(를)", "은(는)" or "(으)로"; `Format` then keeps the one that suits the word it
// puts before them.
struct ParticleChoice {
  std::string_view form;   // what is written in place of the pair
  size_t writtenSize = 0;  // the bytes of the pair at the start of the text
};

// The form for `word` of the pair with which `text` starts; none when it starts with no pair, or when the word ends in
// something whose sound cannot be told (a Latin letter, a sign), where the pair stays as written.
std::optional<ParticleChoice> ChooseParticle(std::string_view word, std::string_view text);

}  // namespace engine
