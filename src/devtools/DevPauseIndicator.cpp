/*
 * Binds the two marks by field name, then hides both in `Awake`, so they stay off until other code
 * shows them.
 */
#include "devtools/DevPauseIndicator.h"

#include "net/SocketDataUtils.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::DevConsole {

void DevPauseIndicator::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DevPauseIndicator>("DevPauseIndicator")
        .Reference("_serverTimeObject", &DevPauseIndicator::_serverTimeObject)
        .Reference("_pauseObject", &DevPauseIndicator::_pauseObject);
}

void DevPauseIndicator::Awake() {
    SocketDataUtils::SetActive(_serverTimeObject.Get(), false);
    SocketDataUtils::SetActive(_pauseObject.Get(), false);
}

}  // namespace Quillory::DevConsole
