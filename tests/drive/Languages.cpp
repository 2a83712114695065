#include "tests/drive/Languages.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "core/local/Localization.h"
#include "core/local/Localize.h"
#include "engine/base/Fault.h"
#include "engine/base/Particles.h"
#include "engine/base/Strings.h"
#include "engine/text/Markup.h"
#include "tests/drive/Session.h"

namespace drive::Languages {

using namespace engine;
using VellPackage::Localization;

namespace {

using Texts = std::vector<std::string>;

constexpr const char* kEnglish = "english";
constexpr struct {
  const char* name;
  const char* locale;
} kLanguages[] = {{kEnglish, "en_US.UTF-8"}, {"korean", "ko_KR.UTF-8"}};

// Enough for a text that several entries share, without letting a long one of many lines take too long.
constexpr size_t kMostRenditions = 16;
// A format's argument may be a format's text in turn, but no deeper.
constexpr int kDeepestArgument = 2;
// Tokens in a text of the table that a line is pieced from; a sign or a space is a token.
constexpr size_t kLongestRun = 24;

// A text of the table cut at its placeholders: literals[0] {holes[0]} literals[1] ... literals.back().
struct Pattern {
  Texts literals{""};
  std::vector<int> holes;
};

// The index of a placeholder "{0}", "{1,4}" or "{2:n0}" that starts the text; nothing for anything else.
std::optional<int> HoleAt(std::string_view text) {
  const size_t end = text.find('}');
  if (!text.starts_with('{') || end == std::string_view::npos) return std::nullopt;
  const std::string_view inside = text.substr(1, end - 1);
  const size_t digits = std::min(inside.find_first_of(",:"), inside.size());
  return digits > 0 ? ParseInt(inside.substr(0, digits)) : std::nullopt;
}

Pattern Cut(std::string_view format) {
  Pattern pattern;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      pattern.literals.back() += c;
      ++i;
    } else if (const std::optional<int> hole = HoleAt(format.substr(i))) {
      pattern.holes.push_back(*hole);
      pattern.literals.emplace_back();
      i = format.find('}', i);
    } else {
      pattern.literals.back() += c;
    }
  }
  return pattern;
}

// The pattern as a text may show it: a particle written in both forms after a hole takes either, or stays as written
// after a word whose sound cannot be told.
std::vector<Pattern> ParticleForms(const Pattern& pattern) {
  // A word that ends in a vowel, and one that ends in a consonant.
  constexpr std::string_view kWords[] = {"가", "각"};
  std::vector<Pattern> forms{pattern};
  for (size_t i = 1; i < pattern.literals.size(); ++i) {
    const size_t written = forms.size();
    for (size_t form = 0; form < written; ++form) {
      for (const std::string_view word : kWords) {
        const std::string& literal = forms[form].literals[i];
        const std::optional<ParticleChoice> choice = ChooseParticle(word, literal);
        if (!choice) continue;
        Pattern chosen = forms[form];
        chosen.literals[i] = std::string(choice->form) + literal.substr(choice->writtenSize);
        forms.push_back(std::move(chosen));
      }
    }
  }
  return forms;
}

// Every way in which the holes of the pattern, from the literal `next` on, take the rest of a text; no hole is empty.
void Fill(std::string_view rest, const Pattern& pattern, size_t next, Texts& taken, std::vector<Texts>& found) {
  if (found.size() >= kMostRenditions) return;
  const std::string& literal = pattern.literals[next];
  if (next + 1 == pattern.literals.size()) {
    if (rest.size() > literal.size() && rest.ends_with(literal)) {
      taken.emplace_back(rest.substr(0, rest.size() - literal.size()));
      found.push_back(taken);
      taken.pop_back();
    }
    return;
  }
  // Two holes side by side could split the text anywhere.
  if (literal.empty()) return;
  for (size_t at = rest.find(literal, 1); at != std::string_view::npos; at = rest.find(literal, at + 1)) {
    taken.emplace_back(rest.substr(0, at));
    Fill(rest.substr(at + literal.size()), pattern, next + 1, taken, found);
    taken.pop_back();
  }
}

std::vector<Texts> Match(std::string_view text, const Pattern& pattern) {
  std::vector<Texts> found;
  if (!text.starts_with(pattern.literals.front())) return found;
  Texts taken;
  Fill(text.substr(pattern.literals.front().size()), pattern, 1, taken, found);
  return found;
}

// Each text made of one choice from each list, in order.
std::vector<Texts> Choices(const std::vector<Texts>& lists) {
  std::vector<Texts> made{{}};
  for (const Texts& list : lists) {
    std::vector<Texts> longer;
    for (const Texts& start : made) {
      for (const std::string& choice : list) {
        if (longer.size() == kMostRenditions) break;
        longer.push_back(start);
        longer.back().push_back(choice);
      }
    }
    made = std::move(longer);
  }
  return made;
}

// A space or a sign such as "/" or ":", which ends a word or a number.
bool IsSign(char c) { return static_cast<unsigned char>(c) < 0x80 && !std::isalnum(static_cast<unsigned char>(c)); }

enum class Kind { Letters, Digits, Sign };

Kind KindOf(char c) {
  if (IsSign(c)) return Kind::Sign;
  return std::isdigit(static_cast<unsigned char>(c)) ? Kind::Digits : Kind::Letters;
}

// Runs of letters, runs of digits, and each sign by itself.
std::vector<std::string_view> Tokens(std::string_view line) {
  std::vector<std::string_view> tokens;
  for (size_t start = 0, end = 0; start < line.size(); start = end) {
    const Kind kind = KindOf(line[start]);
    for (end = start + 1; kind != Kind::Sign && end < line.size() && KindOf(line[end]) == kind;) ++end;
    tokens.push_back(line.substr(start, end - start));
  }
  return tokens;
}

void Add(Texts& texts, std::string text) {
  if (texts.size() < kMostRenditions && std::ranges::find(texts, text) == texts.end()) texts.push_back(std::move(text));
}

// The current language's side of the text table, turned towards English.
class Translator {
 public:
  explicit Translator(const std::string& language) : language_(language) {
    const Localization::Table& table = Localization::Dictionary();
    const Texts& header = table.at("KEY");
    englishColumn_ = std::ranges::find(header, kEnglish) - header.begin();
    const size_t local = std::ranges::find(header, language) - header.begin();
    for (const auto& [key, texts] : table) {
      if (key == "KEY" || std::max(englishColumn_, local) >= texts.size()) continue;
      std::string shown = StripMarkup(texts[local]), meant = StripMarkup(texts[englishColumn_]);
      if (shown.empty() || shown == meant) continue;
      Pattern format = Cut(shown), formatMeant = Cut(meant);
      if (format.holes.empty()) {
        english_.emplace(std::move(shown), std::move(meant));
      } else {
        for (Pattern& form : ParticleForms(format)) formats_.emplace_back(std::move(form), formatMeant);
      }
    }
  }

  const std::string& Language() const { return language_; }

  const Texts& EnglishOf(const std::string& text) {
    const auto known = seen_.find(text);
    if (known != seen_.end()) return known->second;
    Texts found;
    for (const std::string& line : Split(text, '\n')) {
      // A line may be a whole text of the table, or fill a format with an argument too long to piece it from tokens.
      const Texts whole = Renditions(line, kDeepestArgument);
      found.push_back(whole.size() > 1 ? whole[1] : Pieced(line));
    }
    Texts& english = seen_[text] = Renditions(text, kDeepestArgument);
    Add(english, Join(found, "\n"));
    return english;
  }

  // The English of a key's text, as Localization::Get picks it.
  std::optional<std::string> EnglishOfKey(const std::string& key) const {
    const Localization::Table& table = Localization::Dictionary();
    auto row = table.find(key + " Mobile");
    if (row == table.end()) row = table.find(key);
    if (row == table.end() || englishColumn_ >= row->second.size()) return std::nullopt;
    return StripMarkup(row->second[englishColumn_]);
  }

 private:
  // The text itself first.
  Texts Renditions(const std::string& text, int depth) const {
    Texts found{text};
    const auto [first, last] = english_.equal_range(text);
    for (auto entry = first; entry != last; ++entry) Add(found, entry->second);
    if (depth == 0) return found;
    for (const auto& [format, meant] : formats_) {
      for (const Texts& arguments : Match(text, format)) {
        std::vector<Texts> lists;
        for (const std::string& argument : arguments) lists.push_back(Renditions(argument, depth - 1));
        for (const Texts& choice : Choices(lists)) Add(found, Filled(meant, format, choice));
      }
    }
    return found;
  }

  // A line that code puts together from several texts, with numbers, spaces and signs between them: each longest run
  // of tokens that is a text of the table turned into English, the rest left as it is.
  std::string Pieced(const std::string& line) const {
    const std::vector<std::string_view> tokens = Tokens(line);
    std::string english;
    for (size_t from = 0; from < tokens.size();) {
      size_t to = from + 1;
      std::string piece(tokens[from]);
      const size_t longest = IsSign(tokens[from].front()) ? 0 : std::min(tokens.size() - from, kLongestRun);
      for (size_t end = from + longest; end > from; --end) {
        const std::string run(tokens[from].begin(), tokens[end - 1].end());
        if (const Texts found = Renditions(run, kDeepestArgument - 1); found.size() > 1) {
          piece = found[1];
          to = end;
          break;
        }
      }
      english += piece;
      from = to;
    }
    return english;
  }

  // The English pattern with each of its holes filled by the argument that the same hole took in the shown text.
  static std::string Filled(const Pattern& meant, const Pattern& shown, const Texts& arguments) {
    std::string text = meant.literals.front();
    for (size_t i = 0; i < meant.holes.size(); ++i) {
      const auto hole = std::ranges::find(shown.holes, meant.holes[i]);
      text += hole == shown.holes.end() ? "" : arguments[hole - shown.holes.begin()];
      text += meant.literals[i + 1];
    }
    return text;
  }

  std::string language_;
  size_t englishColumn_ = 0;
  std::unordered_multimap<std::string, std::string> english_;
  std::vector<std::pair<Pattern, Pattern>> formats_;
  std::unordered_map<std::string, Texts> seen_;
};

bool IsTranslating() {
  const std::string& language = Session::GetOptions().language;
  return !language.empty() && language != kEnglish && Localization::Language() != kEnglish;
}

Translator& CurrentTranslator() {
  static std::optional<Translator> translator;
  if (!translator || translator->Language() != Localization::Language()) translator.emplace(Localization::Language());
  return *translator;
}

}  // namespace

std::string LocaleOf(const std::string& language) {
  const auto known = std::ranges::find(kLanguages, language, [](const auto& each) { return std::string(each.name); });
  if (known == std::end(kLanguages)) throw Error(language + " is neither english nor korean");
  return known->locale;
}

std::filesystem::path ShotFile(const std::filesystem::path& file) {
  const std::string& language = Session::GetOptions().language;
  if (language.empty() || language == kEnglish) return file;
  const std::string suffix = '-' + LocaleOf(language).substr(0, 2);
  return std::filesystem::path(file).replace_filename(file.stem().string() + suffix + file.extension().string());
}

bool Shows(const VisibleWidget& widget, const std::string& wanted, bool whole) {
  const auto holds = [&](const std::string& text) { return whole ? text == wanted : Contains(text, wanted); };
  if (holds(widget.text)) return true;
  if (!IsTranslating()) return false;
  Translator& translator = CurrentTranslator();
  // A label that shows one text of the table has one English, though the text may translate several.
  const Handle<VellPackage::Localize> localize = widget.node->GetComponent<VellPackage::Localize>();
  const std::optional<std::string> english = localize ? translator.EnglishOfKey(localize->key) : std::nullopt;
  if (english && !localize->toUpper && StripMarkup(Localization::Get(localize->key)) == widget.text) {
    return holds(*english);
  }
  return std::ranges::any_of(translator.EnglishOf(widget.text), holds);
}

}  // namespace drive::Languages
