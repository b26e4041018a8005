#pragma once
#include "platform/engine/Behaviour.h"

namespace Quillory::UI {

// Shows a charge or cooldown given as a fraction, 0 empty and 1 full.
class ProgressIndication : public Engine::Behaviour {
public:
    virtual void SetProgress(float fraction) = 0;
};

}  // namespace Quillory::UI
