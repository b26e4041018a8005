/*
 * Delivers a message by searching the whole world for receivers with the sender's address, with no
 * subscription list to maintain. The search is repeated on each send, so receivers created later
 * are found too.
 */
#include "visuals/rendering/MessageSender.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "visuals/rendering/MessageReciever.h"

namespace Quillory {

void MessageSender::Register(Engine::ComponentRegistry& registry) {
    registry.Register<MessageSender>("MessageSender")
        .Setter("runtimeEvent", [](MessageSender& m, const Engine::Json& j) {
            const int32_t v = j.get<int32_t>();
            // A number outside 0 to 6 leaves the current event in place.
            if (v >= 0 && v <= 6) m.runtimeEvent = static_cast<RuntimeEvents>(v);
        })
        .Field("address", &MessageSender::address);
}

void MessageSender::Send() {
    std::vector<MessageReciever*> found;
    for (auto* root : world()->RootObjects()) {
        for (auto* r : root->GetComponentsInChildren<MessageReciever>(false)) {
            if (r->enabled() && r->address == address) found.push_back(r);
        }
    }
    // Runs start only after the search ends, so no receiver can disturb the walk.
    for (auto* r : found) r->Run();
}

}  // namespace Quillory
