/*
 * RegisterTypes hands one registry to nine effect classes, each of which adds itself under its
 * class name and then chains its fields onto the builder it gets back. The Register bodies of five
 * of these classes follow below. Single references, plain values and lists of references are bound
 * by different calls: Reference, Field and Setter.
 */
#include "ui/effects/UiEffectsModule.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/RefList.h"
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

// Each class is registered by its own function, so a change to its fields does not touch this
// list.
void UiEffectsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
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

namespace Quillory::UI {

// The note is a plain value and so goes through Field.
void NoteSticker::Register(Engine::ComponentRegistry& registry) {
    registry.Register<NoteSticker>("NoteSticker")
        .Field("note", &NoteSticker::note);
}

}  // namespace Quillory::UI

namespace Quillory::UI {

void PlayAnimationOnEnable::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlayAnimationOnEnable>("PlayAnimationOnEnable")
        .Reference("animator", &PlayAnimationOnEnable::animator);
}

}  // namespace Quillory::UI

namespace Quillory::UI {

// The image is a link to another component and goes through Reference, while the sprite names are
// plain strings and go through Field as a whole list.
void SequenceImagePlay::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SequenceImagePlay>("SequenceImagePlay")
        .Reference("image", &SequenceImagePlay::image)
        .Field("sprites", &SequenceImagePlay::sprites)
        .Field("frameTime", &SequenceImagePlay::frameTime);
}

}  // namespace Quillory::UI

namespace Quillory::UI {

void SubstrateController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SubstrateController>("SubstrateController");
}

}  // namespace Quillory::UI

namespace Quillory::UI {

// RefList adapts the vector of references to the one setter that the registry calls.
void TweenOnEnable::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TweenOnEnable>("TweenOnEnable")
        .Setter("tweeners", RefList(&TweenOnEnable::tweeners));
}

}  // namespace Quillory::UI
