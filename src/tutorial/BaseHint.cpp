/*
 * Places a hint at an interface element and keeps its text key, so the text can be looked up again
 * by Relocalize.
 */
#include "tutorial/BaseHint.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/localisation/Localization.h"
#include "platform/ui/Label.h"
#include "ui/WindowBase.h"

namespace Quillory {

void BaseHint::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BaseHint>("BaseHint").Reference("hintLabel", &BaseHint::hintLabel);
}

void PrefabHint::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PrefabHint>("PrefabHint").Setter("hintLabel", [](PrefabHint& hint, const Engine::Json& j) {
        // A value that is not a string leaves the label unset.
        if (!j.is_string()) return;
        Engine::Resources::Current().DeferReference(&hint, j.get<std::string>(), [](Engine::Component& owner, Engine::Object* target) {
            // The cast gives null if the resolved object is not a label, and the hint then shows
            // no text.
            static_cast<PrefabHint&>(owner).hintLabel = dynamic_cast<Gui::Label*>(target);
        }, Engine::ReferenceKind<Gui::Label>());
    });
}

// The target's position is copied once, here. Without a textKey the earlier key and text stay.
void BaseHint::Init(Engine::Transform* target, UI::WindowBase* window, const std::optional<std::string>& textKey) {
    target_ = target;
    window_ = window;
    if (target) transform()->SetPosition(target->position());
    if (textKey) {
        textKey_ = textKey;
        Relocalize();
    }
}

void BaseHint::Relocalize() {
    if (!textKey_) return;
    if (auto* label = hintLabel.Get()) label->SetText(Localisation::Localization::Get(*textKey_));
}

void BaseHint::Show() { gameObject()->SetActive(true); }
void BaseHint::Hide() { gameObject()->SetActive(false); }
// Reads the hint's own flag, so it can be true under an inactive parent.
bool BaseHint::IsShown() const { return gameObject()->activeSelf(); }

}  // namespace Quillory
