#include "engine/base/Particles.h"

#include "engine/base/Strings.h"

namespace engine {
namespace {

enum class Ending { Vowel, Rieul, Consonant };

struct Pair {
  std::string_view written;
  std::string_view afterVowel;
  std::string_view afterConsonant;
  bool isRieulAVowel = false;  // "로" follows ㄹ as it follows a vowel
};

constexpr Pair kPairs[] = {
    {"와(과)", "와", "과"}, {"과(와)", "와", "과"}, {"이(가)", "가", "이"},
    {"가(이)", "가", "이"}, {"을(를)", "를", "을"}, {"를(을)", "를", "을"},
    {"은(는)", "는", "은"}, {"는(은)", "는", "은"}, {"(으)로", "로", "으로", true},
};

// The word as it is read, without the markup that closes it.
std::string_view WithoutClosingMarkup(std::string_view word) {
  while (word.ends_with('>')) {
    const size_t open = word.rfind('<');
    if (open == word.npos) break;
    word = word.substr(0, open);
  }
  return word;
}

// How the last syllable ends; a digit as it is read (일, 이, 삼, ... 영, and 십, 백, 천, 만 for the zeros of a round
// number, which all end in a consonant).
std::optional<Ending> EndingOf(std::string_view word) {
  constexpr char32_t kFirstSyllable = U'가', kLastSyllable = U'힣';
  constexpr int kFinals = 28, kRieulFinal = 8;
  const std::u32string codePoints = DecodeUtf8(WithoutClosingMarkup(word));
  if (codePoints.empty()) return std::nullopt;
  const char32_t last = codePoints.back();
  if (last >= kFirstSyllable && last <= kLastSyllable) {
    const int final = static_cast<int>(last - kFirstSyllable) % kFinals;
    return final == 0 ? Ending::Vowel : final == kRieulFinal ? Ending::Rieul : Ending::Consonant;
  }
  if (last < U'0' || last > U'9') return std::nullopt;
  constexpr Ending kDigits[] = {Ending::Consonant, Ending::Rieul,     Ending::Vowel, Ending::Consonant, Ending::Vowel,
                                Ending::Vowel,     Ending::Consonant, Ending::Rieul, Ending::Rieul,     Ending::Vowel};
  return kDigits[last - U'0'];
}

}  // namespace

std::optional<ParticleChoice> ChooseParticle(std::string_view word, std::string_view text) {
  for (const Pair& pair : kPairs) {
    if (!text.starts_with(pair.written)) continue;
    const std::optional<Ending> ending = EndingOf(word);
    if (!ending) return std::nullopt;
    const bool isVowel = *ending == Ending::Vowel || (*ending == Ending::Rieul && pair.isRieulAVowel);
    return ParticleChoice{isVowel ? pair.afterVowel : pair.afterConsonant, pair.written.size()};
  }
  return std::nullopt;
}

}  // namespace engine
