// Json to and from text. The parser library is slow to compile, so it is kept out of json.h and json.cpp.
#include <nlohmann/json.hpp>

#include "engine/store/json.h"

namespace engine {
namespace {

// Builds the tree from the parser's events, and stops the parser as soon as the text nests too deeply.
class TreeBuilder final : public nlohmann::json::json_sax_t {
 public:
  Json root;

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  bool number_unsigned(std::uint64_t value) override {
    // Json holds integers as signed 64-bit, so anything from 2^63 up becomes a double and may be
    // rounded.
    return value <= INT64_MAX ? Add(static_cast<std::int64_t>(value)) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  // JSON text has no binary values; only the library's binary formats report them.
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(); }
  bool key(std::string& name) override {
    // The member starts as null, and the value that follows fills it through NextSlot.
    _open.back().members.emplace_back(std::move(name), Json());
    return true;
  }
  // The members are moved into Close's argument before Close pops the container that held them.
  bool end_object() override { return Close(std::move(_open.back().members)); }
  bool start_array(std::size_t) override { return Open(); }
  bool end_array() override { return Close(std::move(_open.back().items)); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

 private:
  struct Container {
    Json::Array items;
    Json::Object members;
  };

  bool Open() {
    _open.emplace_back();
    // False makes the parser stop, and Parse then gives nothing: level 64 is accepted, level 65 is
    // not.
    return _open.size() <= Json::kMaxDepth;
  }

  bool Close(Json container) {
    // Popped first, so that Add puts the finished container into its parent, or into root when
    // none is open.
    _open.pop_back();
    return Add(std::move(container));
  }

  bool Add(Json value) {
    NextSlot() = std::move(value);
    return true;
  }

  Json& NextSlot() {
    if (_open.empty()) return root;
    Container& parent = _open.back();
    // An object gets its key before any value, so a container without members here must be an
    // array. In {"a":[1]} the 1 goes to the inner container's items, and the closed array then
    // replaces the null under a.
    return parent.members.empty() ? parent.items.emplace_back() : parent.members.back().second;
  }

  std::vector<Container> _open;
};

struct Writer {
  std::string operator()(std::monostate) const { return "null"; }

  std::string operator()(const Json::Array& items) const {
    std::string text;
    // No item dumps to empty text, so text is empty only before the first one and no comma leads.
    for (const Json& item : items) text += (text.empty() ? "" : ",") + item.Dump();
    return "[" + text + "]";
  }

  std::string operator()(const Json::Object& members) const {
    std::string text;
    for (const auto& [name, value] : members) text += (text.empty() ? "" : ",") + (*this)(name) + ":" + value.Dump();
    return "{" + text + "}";
  }

  template <class Scalar>
  std::string operator()(const Scalar& value) const {
    // Takes booleans, numbers and strings, member names included. The library quotes and escapes;
    // without the replace handler it would throw on bytes that are not UTF-8.
    return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::size_t maxBytes) {
  TreeBuilder builder;
  // The length is checked first, so that text over the limit is never parsed.
  if (text.size() > maxBytes || !nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
  return std::move(builder.root);
}

std::string Json::Dump() const { return std::visit(Writer{}, _value); }

}  // namespace engine
