/*
 * Restores baked lightmap data onto renderers. Loading fills the renderer list through deferred
 * references and the index and offset lists as plain fields, while Init builds the same three
 * lists afresh from the children. UpdateLightmaps, which also runs on each enable, copies entry i
 * of the data to renderer i, so the lists must keep the same order.
 */
#include "visuals/rendering/LightmapTarget.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "visuals/rendering/LightmapExclude.h"

namespace Quillory {

void LightmapTarget::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LightmapTarget>("LightmapTarget")
        .Field("bakeChildren", &LightmapTarget::bakeChildren)
        // The baking step writes its renderers into the template; entry i pairs with lmIndexes[i].
        .Setter("meshRenderers",
                [](LightmapTarget& t, const Engine::Json& j) {
                    if (!j.is_array()) {
                        Engine::Debug::LogError("[LightmapTarget] meshRenderers is not a list");
                        return;
                    }
                    // The list gets its full length first because the deferred callbacks write by
                    // index. An entry that is not a string keeps an empty reference, so with three
                    // entries and a bad middle one the third still lands at index 2.
                    t.meshRenderers.emplace(j.size());
                    for (size_t i = 0; i < j.size(); ++i) {
                        if (!j.at(i).is_string()) continue;
                        Engine::Resources::Current().DeferReference(&t, j.at(i).get<std::string>(),
                            [i](Engine::Component& owner, Engine::Object* target) {
                                (*static_cast<LightmapTarget&>(owner).meshRenderers)[i] = dynamic_cast<Render::MeshRenderer*>(target);
                            },
                            Engine::ReferenceKind<Render::MeshRenderer>());
                    }
                })
        .Field("originalPosition", &LightmapTarget::originalPosition)
        .Field("lmIndexes", &LightmapTarget::lmIndexes)
        .Field("scaleOffsets", &LightmapTarget::scaleOffsets)
        .Field("sum", &LightmapTarget::sum);
}

void LightmapTarget::Init() {
    std::vector<Engine::Ref<Render::MeshRenderer>> list;
    for (auto* r : GetComponentsInChildren<Render::MeshRenderer>(false)) {
        if (r->GetComponentInParent<LightmapExclude>()) continue;
        list.emplace_back(r);
    }
    // Earlier baked values are discarded here: both lists restart at zero, one entry per renderer
    // kept.
    lmIndexes.assign(list.size(), 0);
    scaleOffsets.assign(list.size(), glm::vec4(0));
    meshRenderers = std::move(list);
}

void LightmapTarget::UpdateLightmaps() {
    if (!meshRenderers) return;
    for (size_t i = 0; i < meshRenderers->size(); ++i) {
        Render::MeshRenderer* r = (*meshRenderers)[i].Get();
        if (!r) continue;
        // A renderer beyond the end of a list keeps its own value for that setting.
        if (i < lmIndexes.size()) r->lightmapIndex = lmIndexes[i];
        if (i < scaleOffsets.size()) r->lightmapScaleOffset = scaleOffsets[i];
    }
}

}  // namespace Quillory
