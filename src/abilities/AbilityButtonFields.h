/*
 * Turns template JSON into colours, ability buttons and lists of references for an interface
 * component. Plain values are stored at once, while paths are handed to Resources, whose callbacks
 * later write the found targets into slots made in advance. Those callbacks address buttons and
 * list entries by index, so neither may be reordered between reading and resolving.
 */
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "abilities/BaseInGameAbilitiesUI.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"

// The template fields the ability interfaces share: colours, the button list and lists of
// references, resolved within the interface's template once its tree is built.
namespace Quillory::Abilities {

// Alpha falls back to 1, so [0.5, 0.5, 0.5] gives {0.5, 0.5, 0.5, 1}. Entries after the fourth are
// ignored and the numbers are stored without clamping.
inline Gui::Color ReadColor(const Engine::Json& j) {
    if (!j.is_array() || j.size() < 3) throw std::invalid_argument("a colour is [r, g, b] or [r, g, b, a]");
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), j.size() > 3 ? j.at(3).get<float>() : 1.0f};
}

namespace ButtonFieldsDetail {
using Button = BaseInGameAbilitiesUI::AbilityButtonUI;

// A null path leaves the member as it is. The callback keeps the index i and looks the button up
// again when it runs, because a pointer into skillButtons would dangle if the vector were
// reassigned before then.
template <class Self, class U>
void DeferButtonRef(Self& ui, size_t i, const Engine::Json& path, Engine::Ref<U> Button::*member) {
    if (path.is_null()) return;
    Engine::Resources::Current().DeferReference(
        &ui, path.get<std::string>(),
        [i, member](Engine::Component& c, Engine::Object* target) {
            auto& self = static_cast<Self&>(c);
            // The bounds check drops a target whose button no longer exists. The cast stores null
            // when the target is not a U.
            if (i < self.skillButtons.size()) self.skillButtons[i].*member = dynamic_cast<U*>(target);
        },
        Engine::ReferenceKind<U>());
}

template <class Self, class U>
void DeferButtonRefs(Self& ui, size_t i, const Engine::Json& paths, std::vector<Engine::Ref<U>> Button::*member) {
    if (!paths.is_array()) throw std::invalid_argument("a list of references is an array");
    // All slots are made before any path is deferred, so targets may arrive in any order: three
    // paths give slots 0 to 2, and one that finds no target stays an empty reference at its own
    // position.
    ui.skillButtons[i].*member = std::vector<Engine::Ref<U>>(paths.size());
    for (size_t k = 0; k < paths.size(); ++k) {
        Engine::Resources::Current().DeferReference(
            &ui, paths.at(k).get<std::string>(),
            [i, k, member](Engine::Component& c, Engine::Object* target) {
                auto& self = static_cast<Self&>(c);
                if (i < self.skillButtons.size() && k < (self.skillButtons[i].*member).size())
                    (self.skillButtons[i].*member)[k] = dynamic_cast<U*>(target);
            },
            Engine::ReferenceKind<U>());
    }
}
}  // namespace ButtonFieldsDetail

template <class Self>
void ReadButtons(Self& ui, const Engine::Json& j) {
    using namespace ButtonFieldsDetail;
    if (!j.is_array()) throw std::invalid_argument("skillButtons is an array");
    // Earlier buttons are discarded and the new count is set before the loop. DeferButtonRefs
    // indexes skillButtons[i] without a check, and b stays valid because the vector does not grow
    // inside the loop.
    ui.skillButtons.assign(j.size(), Button{});
    for (size_t i = 0; i < j.size(); ++i) {
        const Engine::Json& e = j.at(i);
        Button& b = ui.skillButtons[i];
        b.ID = e.value("ID", std::string());
        b.cost = e.value("cost", 0);
        // An absent list key reads as an empty array and gives an empty vector, while an absent
        // single reference reads as null, which DeferButtonRef skips.
        const Engine::Json none = Engine::Json::array();
        DeferButtonRefs(ui, i, e.value("skillTexture", none), &Button::skillTexture);
        DeferButtonRefs(ui, i, e.value("backGround", none), &Button::backGround);
        DeferButtonRefs(ui, i, e.value("canActivateTweeners", none), &Button::canActivateTweeners);
        DeferButtonRefs(ui, i, e.value("customActionTweeners", none), &Button::customActionTweeners);
        DeferButtonRefs(ui, i, e.value("progressTextures", none), &Button::progressTextures);
        DeferButtonRefs(ui, i, e.value("canActivateParticles", none), &Button::canActivateParticles);
        DeferButtonRef(ui, i, e.value("buttonCollider", Engine::Json()), &Button::buttonCollider);
        DeferButtonRef(ui, i, e.value("abilityActivateButton", Engine::Json()), &Button::abilityActivateButton);
        DeferButtonRef(ui, i, e.value("blockUi", Engine::Json()), &Button::blockUi);
    }
}

// Does for a list held by the interface itself what DeferButtonRefs does for a list inside a
// button. The previous content is replaced, and the member pointer lets one function serve lists
// of different types.
template <class Self, class U>
void ReadRefList(Self& ui, const Engine::Json& paths, std::vector<Engine::Ref<U>> Self::*member) {
    if (!paths.is_array()) throw std::invalid_argument("a list of references is an array");
    ui.*member = std::vector<Engine::Ref<U>>(paths.size());
    for (size_t k = 0; k < paths.size(); ++k) {
        Engine::Resources::Current().DeferReference(
            &ui, paths.at(k).get<std::string>(),
            [k, member](Engine::Component& c, Engine::Object* target) {
                auto& self = static_cast<Self&>(c);
                if (k < (self.*member).size()) (self.*member)[k] = dynamic_cast<U*>(target);
            },
            Engine::ReferenceKind<U>());
    }
}

}  // namespace Quillory::Abilities
