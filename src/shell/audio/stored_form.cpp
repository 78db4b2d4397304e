/*
 * Turns a bool or float into Base64 text and back. Writing joins a fixed preamble, the raw bytes
 * of the value and an end mark. Reading decodes the text, builds the same preamble for the
 * expected type and accepts only an exact match around the value.
 */
#include "shell/audio/stored_form.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace EngineUtils::SoundManager::Audio {
namespace {

// BytesOf and ReadValue copy memory as it stands, so the machine's byte order must be that of the
// stream.
static_assert(std::endian::native == std::endian::little, "MS-NRBF is little-endian");

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Record types.
constexpr char kSerializationHeader = 0;
constexpr char kSystemClassWithMembersAndTypes = 4;
constexpr char kMessageEnd = 11;

constexpr char kPrimitiveMember = 0;
constexpr int32_t kRootId = 1, kHeaderId = -1, kMajorVersion = 1, kMinorVersion = 0, kMemberCount = 1;

struct BoxedType {
  const char* className;
  char primitiveType;
};
// The overload is picked by the argument's type; its value is not used.
constexpr BoxedType BoxOf(bool) { return {"System.Boolean", 1}; }
constexpr BoxedType BoxOf(float) { return {"System.Single", 11}; }

std::string EncodeBase64(const std::string& bytes) {
  std::string text;
  for (size_t bit = 0; bit < bytes.size() * 8; bit += 6) {
    // At the last byte the second index equals size(), where std::string yields a zero that fills
    // up the last digit.
    const unsigned pair = static_cast<uint8_t>(bytes[bit / 8]) << 8 | static_cast<uint8_t>(bytes[bit / 8 + 1]);
    // Takes the six bits that start at `bit`. At bit 6 the shift is 4, which leaves the last two
    // bits of byte 0 and the first four of byte 1.
    text += kBase64[pair >> (10 - bit % 8) & 63];
  }
  // The unsigned negation gives the distance to the next multiple of 4: 74 digits get 2 signs, 72
  // get none.
  return text.append(-text.size() % 4, '=');
}

std::string DecodeBase64(const std::string& text) {
  // If there is nothing but padding, npos + 1 wraps to 0 and no digits remain.
  const std::string digits = text.substr(0, text.find_last_not_of('=') + 1);
  if (text.size() % 4 != 0 || digits.find_first_not_of(kBase64) != digits.npos) throw std::runtime_error("not Base64");
  std::string bytes;
  // Leftover bits that do not fill a byte are dropped: two digits hold 12 bits and give one byte.
  for (size_t bit = 0; bit + 8 <= digits.size() * 6; bit += 8) {
    const size_t pair = kBase64.find(digits[bit / 6]) << 6 | kBase64.find(digits[bit / 6 + 1]);
    bytes += static_cast<char>(pair >> (4 - bit % 6));
  }
  return bytes;
}

std::string BytesOf(auto value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }

// One byte can hold the length only up to 127, as the format uses seven bits of it. The longest
// text here has 14 characters.
std::string LengthPrefixed(const std::string& text) { return static_cast<char>(text.size()) + text; }

// All of the stream that comes before the value.
std::string Preamble(BoxedType type) {
  const std::string header =
      kSerializationHeader + BytesOf(kRootId) + BytesOf(kHeaderId) + BytesOf(kMajorVersion) + BytesOf(kMinorVersion);
  return header + kSystemClassWithMembersAndTypes + BytesOf(kRootId) + LengthPrefixed(type.className) +
         BytesOf(kMemberCount) + LengthPrefixed("m_value") + kPrimitiveMember + type.primitiveType;
}

// Tests the byte instead of copying it, since a bool must not hold anything but 0 or 1.
void ReadValue(const char* bytes, bool& value) { value = *bytes != 0; }

void ReadValue(const char* bytes, float& value) {
  std::memcpy(&value, bytes, sizeof value);
  if (!std::isfinite(value)) throw std::runtime_error("not a finite number");
}

}  // namespace

template <class T>
std::string ToStoredForm(T value) {
  return EncodeBase64(Preamble(BoxOf(value)) + BytesOf(value) + kMessageEnd);
}

// A boxed primitive is always written the same way, so comparing is all the parsing it needs. Nothing that a stream
// names is ever made.
template <class T>
T FromStoredForm(const std::string& text) {
  T value{};
  const std::string bytes = DecodeBase64(text), preamble = Preamble(BoxOf(value));
  // A bool takes 51 bytes of preamble, 1 of value and 1 of end mark. The size check also keeps
  // ReadValue inside the buffer.
  if (!bytes.starts_with(preamble) || bytes.size() != preamble.size() + sizeof value + 1 ||
      bytes.back() != kMessageEnd) {
    throw std::runtime_error(std::string("not the MS-NRBF stream of a ") + BoxOf(value).className);
  }
  ReadValue(&bytes[preamble.size()], value);
  return value;
}

// The template bodies are visible only in here, so each supported type has to be instantiated by
// name.
template std::string ToStoredForm(bool);
template std::string ToStoredForm(float);
template bool FromStoredForm(const std::string&);
template float FromStoredForm(const std::string&);

}  // namespace EngineUtils::SoundManager::Audio
