#include "bootstrap/RenderingWiring.h"

#include "lobby/previews/LobbyPreviewsComponents.h"
#include "visuals/rendering/RenderingComponents.h"
#include "visuals/rendering/ShadersWarmup.h"

namespace Bootstrap {

void RegisterRenderingComponents(Engine::ComponentRegistry& registry) {
    Quillory::RenderingComponents::Register(registry);
    Quillory::LobbyPreviewsComponents::Register(registry);
}

void WireRendering() { Quillory::ShadersWarmup::StartupShadersWarmup(); }

}  // namespace Bootstrap
