/*
 * Binds the tween list through a RefList setter, since it is a vector of references and not a
 * single one.
 */
#include "ui/effects/TweenOnEnable.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/RefList.h"

namespace Quillory::UI {

void TweenOnEnable::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TweenOnEnable>("TweenOnEnable")
        .Setter("tweeners", RefList(&TweenOnEnable::tweeners));
}

}  // namespace Quillory::UI
