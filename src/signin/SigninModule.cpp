#include "signin/SigninModule.h"

#include "signin/AuthSceneController.h"

namespace Quillory {

void SigninModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    AuthSceneController::Register(registry);
}

}  // namespace Quillory
