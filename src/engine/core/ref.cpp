/*
 * Throws for a null Ref, outside the template that calls it.
 */
#include "engine/core/ref.h"

#include <stdexcept>

namespace engine {

void ThrowNullRef() { throw std::logic_error("use of a reference that is empty or whose target is destroyed"); }

}  // namespace engine
