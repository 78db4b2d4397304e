#pragma once

#include <string>

namespace EngineUtils::SoundManager::Audio {

// The text under which a setting is kept: Base64 of the MS-NRBF stream of the boxed value. T is bool or float.
template <class T>
std::string ToStoredForm(T value);

// Throws std::runtime_error unless `text` is the stored form of a T.
template <class T>
T FromStoredForm(const std::string& text);

}  // namespace EngineUtils::SoundManager::Audio
