/*
 * Gives callers the run's one gate through its abstract base; the flag is ignored.
 */
#include "gate/parental_gate.h"

#include "gate/parental_gate_math.h"

namespace ParentalGateMathUtils {

engine::Ref<ParentalGate> ParentalGate::GetInstance(bool /*participateInABTest*/) { return ParentalGateMath::instance; }

}  // namespace ParentalGateMathUtils
