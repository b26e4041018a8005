/*
 * Delegates to the sign-in scene's controller, which registers its own component class.
 */
#include "signin/SigninComponents.h"

#include "signin/AuthSceneController.h"

namespace Quillory {

void SigninComponents::Register(Engine::ComponentRegistry& registry) {
    AuthSceneController::Register(registry);
}

}  // namespace Quillory
