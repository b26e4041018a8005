#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/realtime/IRemoteCallReceiver.h"
#include "platform/render/Color.h"

namespace Engine {
class ComponentRegistry;
}
namespace Realtime {
class RealtimeView;
}
namespace Render {
class Renderer;
}

namespace Quillory {

// The realtime test scene's cube: its owner gives it a random colour and sends it to the others
// (and to each newcomer, and again whenever it changes); the others take what arrives.
class RealtimeDemoCubeController : public Engine::Behaviour, public Realtime::IRemoteCallReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Render::Renderer> renderer;
    Render::Color color;

    void Start() override;
    void Update() override;
    bool OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) override;

private:
    void Apply(const Render::Color& c);
    void Send(int32_t actor);
    Realtime::RealtimeView* View() const;
    Render::Color sent_;
    Engine::Connection entered_;
};

}  // namespace Quillory
