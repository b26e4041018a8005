/*
 * Holds the data of one displayed progress and leaves the drawing to subclasses. Show is the entry
 * point and Fill the step they supply.
 */
#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "progress/slots/base/ProgressDisplay.h"

namespace Quillory {

// One side of the progress-choice window.
class ProgressViewBase : public Engine::Behaviour {
public:
    // The given playerId replaces the one inside display.
    void Show(const ProgressDisplay& display, const std::string& playerId);
    const ProgressDisplay& Display() const { return display_; }

protected:
    virtual void Fill(const ProgressDisplay& display) = 0;

private:
    ProgressDisplay display_;
};

}  // namespace Quillory
