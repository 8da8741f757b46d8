#include "content/wiring/ridden_bike.h"

namespace kickstand {

std::unique_ptr<RiddenBike> RiddenBike::of(Object) {
    return nullptr;
}

} // namespace kickstand
