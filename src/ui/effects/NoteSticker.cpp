/*
 * Registers the component under its class name, with the note text as its one field.
 */
#include "ui/effects/NoteSticker.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void NoteSticker::Register(Engine::ComponentRegistry& registry) {
    registry.Register<NoteSticker>("NoteSticker")
        .Field("note", &NoteSticker::note);
}

}  // namespace Quillory::UI
