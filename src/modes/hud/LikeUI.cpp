/*
 * Binds an icon's picture and its list of tweens to their serialized keys; the tweens are given as
 * ids and resolved later.
 */
#include "modes/hud/LikeUI.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"

namespace Quillory::Hud {

void LikeUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LikeUI>("LikeUI")
        .Reference("likeTexture", &LikeUI::likeTexture)
        .Setter("likeTweeners", [](LikeUI& owner, const Engine::Json& j) {
            // Sized in advance because each deferred callback writes to its own index. A slot
            // stays null until its reference resolves, or if the target is not a UITweener.
            owner.likeTweeners.assign(j.size(), nullptr);
            for (size_t i = 0; i < j.size(); ++i) {
                Engine::Resources::Current().DeferReference(
                    &owner, j[i].get<std::string>(),
                    [i](Engine::Component& c, Engine::Object* target) {
                        static_cast<LikeUI&>(c).likeTweeners[i] = dynamic_cast<Tweening::UITweener*>(target);
                    },
                    Engine::ReferenceKind<Tweening::UITweener>());
            }
        });
}

}  // namespace Quillory::Hud
