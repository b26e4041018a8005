/*
 * Combines child conditions into one by listening to their Met and Unmet events. Begin follows and
 * activates the children, all at once or just the first for a sequence. From then on OnChildMet
 * and OnChildUnmet move the met count and raise this condition's own state through SetMet and
 * SetUnmet.
 */
#include "modes/LogicGMCondition.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"

namespace Quillory::Modes {

void LogicGMCondition::SetMetCount(int32_t n) {
    // The clamp keeps the count from 0 to the number of children, so whenever AllMet is false it
    // is also a valid index into conditions.
    metCount_ = std::clamp(n, 0, static_cast<int32_t>(conditions.size()));
}

void LogicGMCondition::Follow(BaseGameModeCondition& child) {
    // The handler captures this and is detached, so it has to be removed by the same key; Unfollow
    // builds that key again.
    child.Met.Add(Engine::EventKey::Of(this, &LogicGMCondition::OnChildMet), [this] { OnChildMet(); }).Detach();
    child.Unmet.Add(Engine::EventKey::Of(this, &LogicGMCondition::OnChildUnmet), [this] { OnChildUnmet(); }).Detach();
}

void LogicGMCondition::Unfollow(BaseGameModeCondition& child) {
    child.Met.Remove(Engine::EventKey::Of(this, &LogicGMCondition::OnChildMet));
    child.Unmet.Remove(Engine::EventKey::Of(this, &LogicGMCondition::OnChildUnmet));
}

void LogicGMCondition::Begin() {
    if (logicType == LogicConditionType::Sequentially) {
        if (!conditions.empty() && conditions[0]) {
            // Following comes before activating, so that a child raising Met from inside Activate
            // is still heard.
            Follow(*conditions[0]);
            conditions[0]->Activate();
        }
        return;
    }
    for (auto& c : conditions) {
        if (!c) continue;
        Follow(*c);
        c->Activate();
    }
}

void LogicGMCondition::OnChildMet() {
    switch (logicType) {
        case LogicConditionType::Sequentially:
            SetMetCount(metCount_ + 1);
            if (!AllMet()) {
                // The new count is also the index of the next child. With three children, the
                // first Met makes it 1 and starts conditions[1]; the third makes it 3 and
                // completes the sequence.
                if (auto* next = conditions[static_cast<size_t>(metCount_)].Get()) {
                    Follow(*next);
                    next->Activate();
                }
                return;
            }
            if (!IsMet) SetMet();
            return;
        case LogicConditionType::Together:
            SetMetCount(metCount_ + 1);
            if (AllMet() && !IsMet) SetMet();
            return;
        case LogicConditionType::OneOf:
            if (!IsMet) SetMet();
            return;
    }
}

void LogicGMCondition::OnChildUnmet() {
    switch (logicType) {
        case LogicConditionType::Sequentially:
            // Finished steps are still followed, so any of them becoming unmet restarts the whole
            // sequence. Each child is unfollowed before it is deactivated, so an Unmet raised by
            // Deactivate can't re-enter this loop.
            for (auto& c : conditions) {
                if (!c) continue;
                Unfollow(*c);
                c->Deactivate();
            }
            SetMetCount(0);
            if (!conditions.empty() && conditions[0]) {
                Follow(*conditions[0]);
                conditions[0]->Activate();
            }
            return;
        case LogicConditionType::Together:
            SetMetCount(metCount_ - 1);
            if (IsMet) SetUnmet();
            return;
        case LogicConditionType::OneOf:
            if (IsMet) SetUnmet();
            return;
    }
}

void LogicGMCondition::OnDestroy() {
    for (auto& c : conditions) {
        if (c) Unfollow(*c);
    }
}

void LogicGMCondition::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LogicGMCondition>("LogicGMCondition")
        .Setter("logicType",
                [](LogicGMCondition& c, const Engine::Json& j) { c.logicType = static_cast<LogicConditionType>(j.get<int32_t>()); })
        .Setter("conditions", [](LogicGMCondition& c, const Engine::Json& j) {
            // Sized up front because the references resolve later: each fills its own slot, which
            // keeps the listed order that a sequence depends on.
            c.conditions.assign(j.size(), {});
            for (size_t i = 0; i < j.size(); ++i) {
                Engine::Resources::Current().DeferReference(
                    &c, j[i].get<std::string>(),
                    [i](Engine::Component& owner, Engine::Object* target) {
                        auto& self = static_cast<LogicGMCondition&>(owner);
                        // A target of another type leaves the slot null, which is why the loops
                        // skip empty children.
                        if (i < self.conditions.size()) self.conditions[i] = dynamic_cast<BaseGameModeCondition*>(target);
                    },
                    Engine::ReferenceKind<BaseGameModeCondition>());
            }
        });
}

}  // namespace Quillory::Modes
