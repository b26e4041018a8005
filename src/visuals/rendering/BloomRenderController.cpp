/*
 * Writes the material's _Flip value on enabling: 0 on Android and iPhone, 1 for platform code 7.
 * For other codes the material keeps the value it already had.
 */
#include "visuals/rendering/BloomRenderController.h"

#include "core/platform/StorePlatform.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/render/MaterialLibrary.h"

namespace Quillory {

void BloomRenderController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BloomRenderController>("BloomRenderController").Setter("bloomRenderMaterial", [](BloomRenderController& c, const Engine::Json& j) {
        c.bloomRenderMaterial = Render::MaterialLibrary::Load(j.get<std::string>());
    });
}

void BloomRenderController::OnEnable() {
    // The material has to be set before enabling; one assigned later gets its flip only at the
    // next OnEnable.
    if (!bloomRenderMaterial) return;
    constexpr int32_t kWindowsEditor = 7;
    const int32_t code = Core::StorePlatform::RuntimePlatformCode();
    if (code == Core::StorePlatform::AndroidPlatformCode || code == Core::StorePlatform::IPhonePlatformCode) {
        bloomRenderMaterial->SetFloat(std::string_view("_Flip"), 0.0f);
    } else if (code == kWindowsEditor) {
        bloomRenderMaterial->SetFloat(std::string_view("_Flip"), 1.0f);
    }
}

}  // namespace Quillory
