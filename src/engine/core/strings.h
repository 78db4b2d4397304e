#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Only A to Z change, whatever the process's locale.
std::string AsciiLower(std::string_view text);

// Without the white space at either end.
std::string_view Trimmed(std::string_view text);

// `from` must not be empty.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// What follows the last slash of a path or an address: all of it when there is none.
std::string LastSegment(std::string_view path);

// At most `maxBytes` of UTF-8 text, cut between two characters.
std::string CutBetweenCharacters(std::string text, size_t maxBytes);

// With the user part, and so any password, taken out of every address in it, whatever its form: "http://ann:pw@host/"
// is "http://host/", and "ann:pw@host", "ftp://a@b@host" and "http:/ann@host" show nothing before their last "@"
// either. A mail address keeps its mailbox.
std::string WithoutUserInfo(std::string_view text);

// A value from outside as a line that refuses it shows it: in quotes, without a user part, and short and printable
// enough to neither push the reason off the screen nor move a terminal's cursor.
std::string Quoted(std::string_view given);

// The items between separators, empty ones too; nothing for an empty list.
std::vector<std::string> SplitList(std::string_view list, char separator = ',');

}  // namespace engine
