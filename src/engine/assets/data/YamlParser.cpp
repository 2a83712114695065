/*
 * Builds a Data tree by pulling events from libyaml one at a time. ParseDocument steps through the
 * frame of stream and document, while ParseValue and ParseEntry call each other for what is
 * nested. They share the current event and place_, which follows it, so every failure names the
 * line reached. Each parse function starts with its first event already in event_ and leaves its
 * last one there.
 */
#include <yaml.h>

#include <map>
#include <mutex>
#include <set>

#include "engine/assets/data/Data.h"

namespace engine {

// Turns libyaml's events into a Data tree.
class YamlParser {
 public:
  YamlParser(std::string_view text, const std::string& fileName) {
    // Files may be parsed side by side.
    static auto* fileNames = new std::set<std::string>;
    static std::mutex namesInUse;
    {
      const std::scoped_lock lock(namesInUse);
      // The set is never freed and its elements never move, so trees can keep this pointer after
      // the parser is gone.
      place_.file_ = &*fileNames->insert(fileName).first;
    }
    yaml_parser_initialize(&parser_);
    // libyaml reads the text in place, so it must outlive the parser. An empty view may hold a
    // null pointer, which libyaml refuses.
    yaml_parser_set_input_string(&parser_, reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data()),
                                 text.size());
  }
  ~YamlParser() {
    yaml_event_delete(&event_);
    yaml_parser_delete(&parser_);
  }

  Data ParseDocument() {
    Next();
    // The first event opens the stream; a second that ends it means a file without a document,
    // which reads as null.
    if (Next() == YAML_STREAM_END_EVENT) return place_;
    Next();
    Data root = ParseValue("", 0);
    Next();
    if (Next() != YAML_STREAM_END_EVENT) place_.Fail("a file holds one document");
    return root;
  }

 private:
  static constexpr int kMaxDepth = 100;
  // What aliases may copy in one file, in values: a few nested aliases would otherwise grow without bound.
  static constexpr size_t kMaxCopied = 100'000;

  struct Anchored {
    Data value;
    size_t size = 0;  // In values, with those of its own aliases.
  };

  yaml_event_type_t Next() {
    // Frees the strings of the previous event, so whatever is needed from them must be copied
    // before the next call.
    yaml_event_delete(&event_);
    const bool parsed = yaml_parser_parse(&parser_, &event_);
    // libyaml counts lines from 0.
    place_.line_ = static_cast<int>((parsed ? event_.start_mark : parser_.problem_mark).line) + 1;
    if (!parsed) place_.Fail(parser_.problem ? parser_.problem : "bad syntax");
    return event_.type;
  }

  // The items of a list carry the list's key, so that their errors name the field too.
  Data ParseValue(const std::string& key, int depth) {
    if (depth > kMaxDepth) place_.Fail("nested too deeply");
    Data value = place_;
    const size_t sizeBefore = size_;
    ++size_;
    std::string anchor;
    const auto noteAnchor = [&](const yaml_char_t* name) { anchor = name ? reinterpret_cast<const char*>(name) : ""; };
    if (event_.type == YAML_ALIAS_EVENT) {
      const auto named = anchors_.find(reinterpret_cast<const char*>(event_.data.alias.anchor));
      if (named == anchors_.end()) place_.Fail("unknown alias");
      // Counted before the copy is made. If `a` is a list of nine scalars, its size is 10; a list
      // of ten aliases to it adds 100 to copied_ and has size 1 + 10 * 11 = 111.
      copied_ += named->second.size;
      if (copied_ > kMaxCopied) place_.Fail("aliases copy more than " + std::to_string(kMaxCopied) + " values");
      size_ += named->second.size;
      value = named->second.value;
    } else if (event_.type == YAML_SCALAR_EVENT) {
      noteAnchor(event_.data.scalar.anchor);
      ParseScalar(value);
    } else if (event_.type == YAML_SEQUENCE_START_EVENT) {
      noteAnchor(event_.data.sequence_start.anchor);
      value.kind_ = Data::Kind::List;
      while (Next() != YAML_SEQUENCE_END_EVENT) value.items_.push_back(ParseValue(key, depth + 1));
    } else {
      noteAnchor(event_.data.mapping_start.anchor);
      value.kind_ = Data::Kind::Map;
      while (Next() != YAML_MAPPING_END_EVENT) ParseEntry(value, depth + 1);
    }
    // Set last, because the copy for an alias brings along the key of its anchor.
    value.key_ = key;
    // Noted only when complete, so an alias inside its own anchor is unknown and no tree can
    // contain itself.
    if (!anchor.empty()) anchors_[anchor] = {value, size_ - sizeBefore};
    return value;
  }

  void ParseScalar(Data& value) const {
    value.text_ = ScalarText();
    value.quoted_ = event_.data.scalar.style != YAML_PLAIN_SCALAR_STYLE;
    // Quotes keep "null", "~" and the empty string as text.
    const bool isNull = !value.quoted_ && (value.text_.empty() || value.text_ == "~" || value.text_ == "null");
    value.kind_ = isNull ? Data::Kind::Null : Data::Kind::Scalar;
  }

  void ParseEntry(Data& map, int depth) {
    if (event_.type != YAML_SCALAR_EVENT) place_.Fail("a key must be a single value");
    const std::string key = ScalarText();
    // Kept because Next moves place_ on; an entry whose value begins further down is then reported
    // at its key.
    const int line = place_.line_;
    if (map.Find(key)) place_.Fail("\"" + key + "\" is given twice");
    Next();
    map.items_.push_back(ParseValue(key, depth));
    map.items_.back().line_ = line;
  }

  std::string ScalarText() const {
    return std::string(reinterpret_cast<const char*>(event_.data.scalar.value), event_.data.scalar.length);
  }

  yaml_parser_t parser_{};
  // Zeroed, so that the first Next and the destructor can delete it before any event was parsed.
  yaml_event_t event_{};
  Data place_;  // A null value at the current event.
  std::map<std::string, Anchored> anchors_;
  size_t size_ = 0;    // Values made so far, copies included.
  size_t copied_ = 0;  // Of those, the ones that aliases copied.
};

Data Data::Parse(std::string_view yaml, const std::string& fileName) {
  return YamlParser(yaml, fileName).ParseDocument();
}

}  // namespace engine
