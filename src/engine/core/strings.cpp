#include "engine/core/strings.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/core/utf8.h"

namespace engine {

namespace {

// Enough to recognise a value by; a longer one would push the reason off the screen.
constexpr size_t kShownCharacters = 40;

// What ends a word of a message, and with it any address in it.
constexpr std::string_view kWordEnd = "\"'<> \t\r\n";
// Where the host part of an address ends at the latest, and with it the place where a user part can stand.
constexpr std::string_view kHostEnd = "/?#\\";
constexpr std::string_view kSchemeEnd = "://";
constexpr std::string_view kSchemeCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+.-";
// Schemes whose "@" follows a mailbox, which belongs to the address itself.
constexpr std::string_view kMailSchemes[] = {"mailto"};

// "host/x" for "ann:pw@host/x": all up to the last "@" of the host part goes.
std::string_view WithoutLeadingUser(std::string_view address) {
  const size_t userEnd = address.substr(0, address.find_first_of(kHostEnd)).rfind('@');
  return userEnd == address.npos ? address : address.substr(userEnd + 1);
}

// Where the host part of an address that starts the word begins: past "scheme:" and the slashes after it, however
// few, past a leading "//", or else at the start, since an address may come without a scheme. None in a mail address.
std::optional<size_t> LeadingHost(std::string_view word) {
  const size_t colon = word.find(':');
  const bool hasScheme = colon != word.npos && colon > 0 && word.find_first_not_of(kSchemeCharacters) == colon;
  if (hasScheme && std::ranges::count(kMailSchemes, AsciiLower(word.substr(0, colon))) > 0) return std::nullopt;
  if (hasScheme && word.substr(colon + 1).starts_with('/')) {
    return std::min(word.find_first_not_of('/', colon + 1), word.size());
  }
  return word.starts_with("//") ? 2 : 0;
}

// Without the user part of the address that starts the word, nor of any that follows a "://" in it.
std::string WordWithoutUserInfo(std::string_view word) {
  std::string result;
  if (const std::optional<size_t> hostStart = LeadingHost(word)) {
    result.append(word.substr(0, *hostStart));
    word = WithoutLeadingUser(word.substr(*hostStart));
  }
  for (size_t at = word.find(kSchemeEnd); at != word.npos; at = word.find(kSchemeEnd)) {
    const size_t hostStart = at + kSchemeEnd.size();
    result.append(word.substr(0, hostStart));
    word = WithoutLeadingUser(word.substr(hostStart));
  }
  return result.append(word);
}

}  // namespace

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (size_t at = text.find(from); at != text.npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string LastSegment(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

std::string CutBetweenCharacters(std::string text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  const auto continuesCharacter = [](char byte) { return (uint8_t(byte) & 0xc0) == 0x80; };
  size_t end = maxBytes;
  while (end > 0 && continuesCharacter(text[end])) --end;
  text.resize(end);
  return text;
}

std::string WithoutUserInfo(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    const size_t wordEnd = std::min(text.find_first_of(kWordEnd), text.size());
    result.append(WordWithoutUserInfo(text.substr(0, wordEnd)));
    const size_t nextWord = std::min(text.find_first_not_of(kWordEnd, wordEnd), text.size());
    result.append(text.substr(wordEnd, nextWord - wordEnd));
    text.remove_prefix(nextWord);
  }
  return result;
}

std::string Quoted(std::string_view given) {
  if (given.empty()) return "an empty value";
  // Taken whole, as one word: a space or a line break in it could otherwise part a password from its host.
  return "\"" + PrintablePart(WordWithoutUserInfo(given), kShownCharacters) + "\"";
}

std::vector<std::string> SplitList(std::string_view list, char separator) {
  std::vector<std::string> items;
  for (size_t start = 0; !list.empty() && start <= list.size();) {
    const size_t end = std::min(list.find(separator, start), list.size());
    items.emplace_back(list.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

}  // namespace engine
