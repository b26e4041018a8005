/*
 * Registers the component types of the server connection by handing the same registry to each
 * class's own Register, which supplies the name and any serialized references.
 */
#include "net/NetModule.h"

#include "net/AfterBanSceneController.h"
#include "net/ConnectionLostChecker.h"
#include "net/LogController.h"
#include "net/OfflineModController.h"
#include "net/QuietAuthorization.h"
#include "net/ZenithTime.h"

namespace Quillory {

void NetModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    LogController::Register(registry);
    OfflineModController::Register(registry);
    AfterBanSceneController::Register(registry);
    ConnectionLostChecker::Register(registry);
    QuietAuthorization::Register(registry);
    ZenithTime::Register(registry);
}

}  // namespace Quillory
