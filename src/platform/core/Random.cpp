#include "platform/core/Random.h"

namespace vg {

RandomStream& Random::stream() {
  static RandomStream shared(0);
  return shared;
}

}  // namespace vg
