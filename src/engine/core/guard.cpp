/*
 * Logs an exception as a fault, together with the scene path of whatever it is blamed on.
 */
#include "engine/core/guard.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {
namespace {

// A null culprit, or one that is neither object nor component, such as a system, is reported as
// the engine.
std::string Describe(const Tracked* culprit) {
  if (const auto* object = dynamic_cast<const Object*>(culprit)) return object->Path();
  if (const auto* component = dynamic_cast<const Component*>(culprit)) {
    return fmt::format("{} ({})", component->GetObject().Path(), component->TypeName());
  }
  return "the engine";
}

}  // namespace

void ReportException(const Tracked* culprit, const std::exception& error) {
  log::Fault("Exception in {}: {}", Describe(culprit), error.what());
}

}  // namespace engine
