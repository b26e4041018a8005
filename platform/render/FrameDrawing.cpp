#include "platform/render/FrameDrawing.h"

#include "platform/engine/World.h"

namespace Render {

bool FrameDrawing::Drawing() {
    const auto* s = Engine::World::Current().Find<Statics>();
    return s && s->drawing;
}

void FrameDrawing::SetDrawing(bool drawing) { Engine::World::Current().Statics<FrameDrawing>().drawing = drawing; }

}  // namespace Render
