#include "engine/core/strings.h"

#include <algorithm>
#include <cstdint>

namespace engine {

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
  constexpr std::string_view kSchemeEnd = "://";
  // Where the host part of an address ends at the latest, and with it the place where a user part can stand.
  constexpr std::string_view kHostEnd = "/?#\\\"'<> \t\r\n";
  std::string result;
  for (size_t at = text.find(kSchemeEnd); at != text.npos; at = text.find(kSchemeEnd)) {
    const size_t hostStart = at + kSchemeEnd.size();
    const std::string_view host = text.substr(hostStart, text.find_first_of(kHostEnd, hostStart) - hostStart);
    const size_t userEnd = host.rfind('@');
    result.append(text.substr(0, hostStart));
    text.remove_prefix(hostStart + (userEnd == host.npos ? 0 : userEnd + 1));
  }
  return result.append(text);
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
