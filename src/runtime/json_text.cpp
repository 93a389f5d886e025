/*
 * Parses JSON by events, checking while it builds. Checker keeps a level for each open object or
 * array, passes accepted events on to the library's builder, and returns false at the first fault,
 * which ends the parse. For a repeated key, too deep nesting or a number out of range, the open
 * levels then spell out the place as a JSON pointer; a syntax fault carries its line and column in
 * the message instead.
 */
#include "runtime/json_text.h"

#include "runtime/shown_text.h"

#include <unordered_set>
#include <vector>

namespace ts {

namespace {

using nlohmann::json;

// "[json.exception.parse_error.101] parse error at line 1, column 5: ..." -> "line 1, column 5: ..."
std::string parse_fault(const std::string& what) {
  const std::string at = "parse error at ";
  const auto pos = what.find(at);
  std::string out = pos == std::string::npos ? what : what.substr(pos + at.size());
  for (char& c : out)
    if (c == '\n' || c == '\r') c = ' ';
  return out;
}


// Builds the value as the library's own builder does, following the place
// it is at, and stops at the first fault.
class Checker {
 public:
  // With false the builder reports a parse error by its return value instead of throwing.
  explicit Checker(json& into) : build_(into, false) {}

  bool null() { return value() && build_.null(); }
  bool boolean(bool b) { return value() && build_.boolean(b); }
  bool number_integer(json::number_integer_t n) { return value() && build_.number_integer(n); }
  bool number_unsigned(json::number_unsigned_t n) { return value() && build_.number_unsigned(n); }
  bool number_float(json::number_float_t n, const std::string& s) { return value() && build_.number_float(n, s); }
  bool string(std::string& s) { return value() && build_.string(s); }
  bool binary(json::binary_t& b) { return value() && build_.binary(b); }
  bool start_object(std::size_t n) { return open(false) && build_.start_object(n); }
  bool start_array(std::size_t n) { return open(true) && build_.start_array(n); }
  bool end_object() { return close() && build_.end_object(); }
  bool end_array() { return close() && build_.end_array(); }

  bool key(std::string& k) {
    Level& l = levels_[depth_ - 1];
    // Stored before the duplicate check, so that the pointer in a fault ends with this key.
    l.key = k;
    // A short object is searched in a plain list. The eighth key copies the list into the set, and
    // from the ninth on only the set is used.
    if (l.keys.size() < kFewKeys) {
      for (const auto& seen : l.keys)
        if (seen == k) return fail("key given twice in one object");
      l.keys.push_back(k);
      if (l.keys.size() == kFewKeys) l.many.insert(l.keys.begin(), l.keys.end());
    } else if (!l.many.insert(k).second) {
      return fail("key given twice in one object");
    }
    return build_.key(k);
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    // 406 is the library's number overflow. The number never reached value(), so its array index
    // is one behind: in [1, 1e999] the index is still 0 and the fault belongs at /1.
    if (e.id == 406) return fail("number out of range (beyond a double)", 1);
    fault_ = "not valid JSON: " + shown(parse_fault(e.what()), 160);
    return false;
  }

  const std::string& where() const { return where_; }
  const std::string& fault() const { return fault_; }

 private:
  static constexpr std::size_t kFewKeys = 8;
  struct Level {
    bool array = false;
    long index = -1;
    std::string key;
    std::vector<std::string> keys;
    std::unordered_set<std::string> many;
  };

  bool value() {
    // The index starts at -1, so the first element makes it 0.
    if (depth_ > 0 && levels_[depth_ - 1].array) ++levels_[depth_ - 1].index;
    return true;
  }
  bool open(bool array) {
    // The new container is itself an element of its parent, so it is counted there first, before a
    // depth fault reads the index.
    value();
    if (depth_ == kMaxJsonDepth)
      return fail("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    // Closed levels stay in the vector and are reused with their memory; depth_ alone tells how
    // many are open. The reference below is taken after the vector may have grown.
    if (levels_.size() == depth_) levels_.emplace_back();
    Level& l = levels_[depth_++];
    l.array = array;
    l.index = -1;
    l.keys.clear();
    l.many.clear();
    return true;
  }
  bool close() {
    --depth_;
    return true;
  }

  // `ahead`: 1 when the fault is in an array element not yet counted.
  bool fail(const std::string& fault, long ahead = 0) {
    fault_ = fault;
    for (std::size_t d = 0; d < depth_; ++d) {
      const Level& l = levels_[d];
      where_ += '/';
      // One step for each open level: in {"a": [5, {"b/c": 1, "b/c": 2}]} the repeated key gives
      // /a/1/b~1c.
      where_ += l.array ? std::to_string(l.index + (d + 1 == depth_ ? ahead : 0)) : pointer_part(l.key);
    }
    return false;
  }

  nlohmann::detail::json_sax_dom_parser<json> build_;
  std::vector<Level> levels_;
  std::size_t depth_ = 0;
  std::string where_, fault_;
};

}  // namespace

std::string pointer_part(const std::string& key) {
  std::string out;
  for (char c : key) {
    // Each character is escaped once, so the "~" written for a "/" is not escaped again: "a/b~c"
    // becomes "a~1b~0c".
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

JsonRead read_json(std::string_view text) {
  JsonRead out;
  try {
    json value;
    Checker check(value);
    if (!json::sax_parse(text.begin(), text.end(), &check)) {
      out.where = check.where();
      out.fault = check.fault();
      return out;
    }
    // Reached only after a full parse, so a half-built value is not handed out.
    out.value = std::move(value);
  } catch (const json::exception& e) {
    out.value.reset();
    out.fault = "not valid JSON: " + shown(e.what(), 160);
  }
  return out;
}

}  // namespace ts
