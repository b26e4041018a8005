/*
 * Stores the link back to the dot and registers the fields that can be set from data; SlideDot
 * does the moving, sizing and destroying.
 */
#include "ui/input/SlideDotContent.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/RefList.h"
#include "ui/input/SlideDot.h"

namespace Quillory::UI {

SlideDot* SlideDotContent::dot() const { return dot_.Get(); }
void SlideDotContent::Setup(SlideDot* dot) { dot_ = dot; }

void SlideDotContent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SlideDotContent>("SlideDotContent")
        .Reference("widget", &SlideDotContent::widget)
        .Setter("rectsToUpdate", RefList(&SlideDotContent::rectsToUpdate));
}

}  // namespace Quillory::UI
