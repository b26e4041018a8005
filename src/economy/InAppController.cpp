#include "economy/InAppController.h"

namespace Economy {

void InAppController::Init() {
    if (initialized_) return;
    initialized_ = true;
}

}  // namespace Economy
