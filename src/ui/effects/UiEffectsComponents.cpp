/*
 * Passes one registry on to the Register function of each of the nine effect classes, which bind
 * their own names and fields.
 */
#include "ui/effects/UiEffectsComponents.h"

#include "ui/effects/ButtonHotKey.h"
#include "ui/effects/CustomTweenPosition.h"
#include "ui/effects/NoteSticker.h"
#include "ui/effects/PlayAnimationOnEnable.h"
#include "ui/effects/SequenceImagePlay.h"
#include "ui/effects/SetLayer.h"
#include "ui/effects/SubstrateController.h"
#include "ui/effects/TweenOnEnable.h"
#include "ui/effects/TweenRandomLoop.h"

namespace Quillory::UI {

// A new effect class needs its include above and a line here, or this call leaves it unknown to
// the registry.
void UiEffectsComponents::Register(Engine::ComponentRegistry& registry) {
    ButtonHotKey::Register(registry);
    CustomTweenPosition::Register(registry);
    NoteSticker::Register(registry);
    PlayAnimationOnEnable::Register(registry);
    SequenceImagePlay::Register(registry);
    SetLayer::Register(registry);
    SubstrateController::Register(registry);
    TweenOnEnable::Register(registry);
    TweenRandomLoop::Register(registry);
}

}  // namespace Quillory::UI
