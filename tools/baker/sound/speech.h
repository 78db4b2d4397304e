#pragma once

#include "sound/wave.h"

namespace baker {

// `voice` is the name of an espeak-ng voice. Throws if there is none such.
Wave Speak(const std::string& voice, const std::string& text);

}  // namespace baker
