/*
 * Registers the component under its class name, with the image as a reference and the sprites and
 * frame time as fields.
 */
#include "ui/effects/SequenceImagePlay.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void SequenceImagePlay::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SequenceImagePlay>("SequenceImagePlay")
        .Reference("image", &SequenceImagePlay::image)
        .Field("sprites", &SequenceImagePlay::sprites)
        .Field("frameTime", &SequenceImagePlay::frameTime);
}

}  // namespace Quillory::UI
