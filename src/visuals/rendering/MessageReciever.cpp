/*
 * Binds the receiver's address and action to template data, and applies the action to the camera
 * on the same object.
 */
#include "visuals/rendering/MessageReciever.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/render/Camera.h"

namespace Quillory {

void MessageReciever::Register(Engine::ComponentRegistry& registry) {
    registry.Register<MessageReciever>("MessageReciever")
        .Field("address", &MessageReciever::address)
        .Setter("runtimeActions", [](MessageReciever& m, const Engine::Json& j) {
            // Only 1 selects disabling; every other number enables.
            m.runtimeActions = j.get<int32_t>() == 1 ? RuntimeActions::DisableCamera : RuntimeActions::EnableCamera;
        });
}

void MessageReciever::Run() {
    // This sets a state and does not toggle, so repeated messages change nothing further.
    if (auto* camera = GetComponent<Render::Camera>()) camera->SetEnabled(runtimeActions == RuntimeActions::EnableCamera);
}

}  // namespace Quillory
