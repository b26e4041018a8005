/*
 * Binds the label lists of a progress view from its template and writes the player's nickname and
 * id into them. Registration turns each list of paths into deferred references, which fill the
 * slots once their targets are known. Fill is then reached through the base class's Show.
 */
#include "ui/choice/GameProgressView.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Text.h"

namespace Quillory {

namespace {

using C = GameProgressView;
using LabelList = std::vector<Engine::Ref<Gui::Label>> C::*;

// A list of label paths in the template, each resolved like a single reference.
std::function<void(C&, const Engine::Json&)> LabelPaths(LabelList member) {
    // The list is sized up front with empty references, and each path later fills the slot of its
    // own index. For three entries whose second is not a string, slots 0 and 2 are bound and slot
    // 1 stays null.
    return [member](C& c, const Engine::Json& j) {
        if (!j.is_array()) return;
        (c.*member).assign(j.size(), nullptr);
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_string()) continue;
            // Resolved later, so the callback captures the member and the index and finds the list
            // again through the owner.
            Engine::Resources::Current().DeferReference(
                &c, j[i].get<std::string>(),
                [member, i](Engine::Component& owner, Engine::Object* target) {
                    (static_cast<C&>(owner).*member)[i] = dynamic_cast<Gui::Label*>(target);
                },
                Engine::ReferenceKind<Gui::Label>());
        }
    };
}

}  // namespace

void GameProgressView::Register(Engine::ComponentRegistry& registry) {
    registry.Register<C>("GameProgressView")
        .Setter("_leagueName", LabelPaths(&C::_leagueName))
        .Setter("_ratingCount", LabelPaths(&C::_ratingCount))
        .Setter("_coinsCount", LabelPaths(&C::_coinsCount))
        .Setter("_gemsCount", LabelPaths(&C::_gemsCount))
        .Setter("_levelLabels", LabelPaths(&C::_levelLabels))
        .Setter("_nickLabels", LabelPaths(&C::_nickLabels))
        .Setter("_userIdLabels", LabelPaths(&C::_userIdLabels))
        .Reference("_leagueImage", &C::_leagueImage)
        .Reference("_skin", &C::_skin);
}

void GameProgressView::Fill(const ProgressDisplay& display) {
    for (auto& l : _nickLabels) {
        if (auto* label = l.Get()) label->SetText(display.nick.value_or(std::string()));
    }
    // A player id of 42 is shown as ID-42; without an id only the prefix remains.
    const std::string id = Engine::Format("ID-{0}", display.playerId.value_or(std::string()));
    for (auto& l : _userIdLabels) {
        if (auto* label = l.Get()) label->SetText(id);
    }
}

}  // namespace Quillory
