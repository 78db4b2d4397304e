/*
 * Finds the SVG document behind a picture's name and flattens drawings that place other pictures.
 * Inline() swaps each placed picture for its document, depth first, while Fingerprint() gathers
 * the text that such a result depends on. Names resolve to files first and then to the emoji
 * package, which is loaded once, when a name first needs it.
 */
#include "picture/library.h"

#include <nlohmann/json.hpp>
#include <regex>

namespace baker {
namespace {

// Counted from depth 0, a picture at depth 4 is still expanded and one at depth 5 makes Inline()
// throw, which ends a cycle. Fingerprint() merely stops following names there.
constexpr int kDeepestNesting = 4;
constexpr std::string_view kOwnPrefix = "own:";
constexpr std::string_view kDrawingPrefix = "drawing:";

using Attributes = std::map<std::string, std::string>;

// Covers the bytes from `begin` up to but not including `end`.
struct Tag {
  size_t begin = 0;
  size_t end = 0;
  Attributes attributes;
};

Tag ParseTag(const std::string& svg, size_t begin) {
  static const std::regex kAttribute(R"re(([\w:-]+)\s*=\s*(["'])([^]*?)\2)re");
  const size_t close = svg.find('>', begin);
  // A search for a tag that found nothing passes npos as `begin`, and it ends here too.
  if (close == std::string::npos) throw std::runtime_error("the SVG does not parse: a tag is missing or left open");
  Tag tag{begin, close + 1};
  for (std::sregex_iterator it(svg.begin() + begin, svg.begin() + close, kAttribute), end; it != end; ++it) {
    tag.attributes[(*it)[1] == "xlink:href" ? "href" : it->str(1)] = (*it)[3];
  }
  return tag;
}

std::vector<Tag> PictureTags(const std::string& svg) {
  constexpr std::string_view kClosingTag = "</image>";
  std::vector<Tag> tags;
  for (size_t at = svg.find("<image"); at != std::string::npos; at = svg.find("<image", at + 1)) {
    Tag tag = ParseTag(svg, at);
    // Otherwise the closing tag would be left behind when the picture is replaced. It is taken
    // only when it follows at once.
    if (svg.compare(tag.end, kClosingTag.size(), kClosingTag) == 0) tag.end += kClosingTag.size();
    const std::string& address = tag.attributes["href"];
    // Embedded data stays as it is. A tag without an address is kept, and Document() then throws
    // on the empty name.
    if (!address.starts_with("data:")) tags.push_back(tag);
  }
  return tags;
}

std::string Open(const std::string& name, const Attributes& attributes) {
  std::string text = "<" + name;
  for (const auto& [key, value] : attributes) text += " " + key + "=\"" + value + "\"";
  return text + ">";
}

// Pictures reuse ids such as "a", so each placement gets ids of its own.
std::string WithIdPrefix(const std::string& svg, const std::string& prefix) {
  // Matches up to where an id begins, in definitions and references alike, and puts the prefix
  // after it: with "p120-", url(#a) becomes url(#p120-a).
  static const std::regex kIdStart(R"re(\sid=["']|url\(["']?#|href=["']#)re");
  return std::regex_replace(svg, kIdStart, "$&" + prefix);
}

// The image's box goes to the picture's own <svg>; all else (transform, opacity, filter) to a group around it.
std::string Place(const std::string& document, Attributes placement) {
  Tag root = ParseTag(document, document.find("<svg"));
  // This must come before the placement's size replaces the picture's own. A picture of 128 by 128
  // placed 40 wide thus keeps the view box 0 0 128 128 and is scaled down, not cropped.
  root.attributes.try_emplace("viewBox", "0 0 " + root.attributes["width"] + " " + root.attributes["height"]);
  for (const char* key : {"x", "y", "width", "height", "preserveAspectRatio"}) {
    // Extracting also removes the attribute from the placement, so the group does not repeat it.
    if (auto attribute = placement.extract(key)) root.attributes[key] = attribute.mapped();
  }
  placement.erase("href");
  // Whatever stood before the root tag, such as an XML declaration, is dropped. The rest of the
  // document brings its own closing svg tag.
  return Open("g", placement) + Open("svg", root.attributes) + document.substr(root.end) + "</g>";
}

std::string EmojiDocument(const nlohmann::json& icon, const nlohmann::json& defaults) {
  const auto side = [&](const char* key) { return icon.value(key, defaults.at(key)).dump(); };
  const Attributes root = {
      {"width", side("width")}, {"height", side("height")}, {"xmlns:xlink", "http://www.w3.org/1999/xlink"}};
  return Open("svg", root) + icon.at("body").get<std::string>() + "</svg>";
}

}  // namespace

// The initialiser of _packageVersions reads _assets, which must therefore be declared first in the
// class.
Library::Library(Path assets)
    : _assets(std::move(assets)), _packageVersions(Hash(ReadFile(_assets / "packages/package-lock.json"))) {}

std::string Library::Inline(const std::string& svg, int depth) const {
  if (depth > kDeepestNesting) throw std::runtime_error("a picture contains itself");
  std::string result;
  size_t copied = 0;
  for (const Tag& tag : PictureTags(svg)) {
    const std::string document = Inline(Document(tag.attributes.at("href")), depth + 1);
    result += svg.substr(copied, tag.begin - copied);
    // A tag's offset is unique within its document, and deeper levels were prefixed already, so
    // ids stay distinct even when one picture is placed twice.
    result += Place(WithIdPrefix(document, "p" + std::to_string(tag.begin) + "-"), tag.attributes);
    copied = tag.end;
  }
  return result + svg.substr(copied);
}

std::string Library::Fingerprint(const std::string& svg, int depth) const {
  static const std::regex kFileName(R"((own|drawing):[\w/-]+)");
  // The hash of the lock file stands in for the emoji, whose documents are not read here.
  std::string text = _packageVersions + svg;
  const bool placesFiles = svg.find(kOwnPrefix) != std::string::npos || svg.find(kDrawingPrefix) != std::string::npos;
  if (depth > kDeepestNesting || !placesFiles) return text;
  for (std::sregex_iterator it(svg.begin(), svg.end(), kFileName), end; it != end; ++it) {
    const Path file = FileOf(it->str());
    // A missing file adds nothing, so the text changes once the file appears.
    if (exists(file)) text += Fingerprint(ReadFile(file), depth + 1);
  }
  return text;
}

Path Library::FileOf(const std::string& picture) const {
  if (picture.starts_with(kOwnPrefix)) return _assets / "own" / (picture.substr(kOwnPrefix.size()) + ".svg");
  if (picture.starts_with(kDrawingPrefix)) {
    return _assets / "drawings" / (picture.substr(kDrawingPrefix.size()) + ".svg");
  }
  return {};
}

std::string Library::Document(const std::string& picture) const {
  // An own picture or drawing without a file falls through to the emoji and is reported as
  // unknown.
  if (const Path file = FileOf(picture); !file.empty() && exists(file)) return ReadFile(file);
  // Threads that arrive together wait for one load; if it throws, the next call tries again.
  std::call_once(_emojiLoaded, &Library::LoadEmoji, this);
  if (!_emoji.contains(picture)) throw std::runtime_error("unknown picture \"" + picture + "\"");
  return _emoji.at(picture);
}

void Library::LoadEmoji() const {
  const auto package = nlohmann::json::parse(ReadFile(_assets / "packages/node_modules/@iconify-json/noto/icons.json"));
  for (const auto& [name, icon] : package.at("icons").items()) _emoji["noto:" + name] = EmojiDocument(icon, package);
  // Aliases copy their parent's document, so the icons must be in place first. One whose parent is
  // not found is skipped.
  for (const auto& [name, alias] : package.at("aliases").items()) {
    const auto parent = _emoji.find("noto:" + alias.at("parent").get<std::string>());
    if (parent != _emoji.end()) _emoji["noto:" + name] = parent->second;
  }
}

}  // namespace baker
