/*
 * Runs a list of steps either in turn or together. Step by step, Advance plays steps from index_
 * until one is still busy, and Update calls it again when that one is done. In parallel, a
 * coroutine plays them all and polls each frame. Both ways end with index_ at Count(), which is
 * what IsCompleted tests.
 */
#include "ui/indication/IndicationStepGroup.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/RefList.h"

namespace Quillory::UI {

// Null stands for two cases: index_ past the end, or an empty reference in the list.
IndicationStepAbstract* IndicationStepGroup::CurrentStep() const {
    return index_ >= 0 && index_ < Count() ? indicationSteps[index_].Get() : nullptr;
}

bool IndicationStepGroup::AllStepsCompleted() const {
    for (const auto& s : indicationSteps) {
        if (s && !s->IsCompleted()) return false;
    }
    return true;
}

void IndicationStepGroup::ResetState() {
    for (const auto& s : indicationSteps) {
        if (auto* step = s.Get()) step->ResetState();
    }
    started = false;
}

void IndicationStepGroup::Play() {
    // A parallel run still waiting belongs to the previous play.
    StopAllCoroutines();
    ResetState();
    // Both must be set before Advance, since IsCompleted reads them.
    index_ = 0;
    started = true;
    if (playType == PlayType::StepByStep) {
        Advance();
    } else {
        StartCoroutine(PlayParallel());
    }
}

void IndicationStepGroup::Advance() {
    // Steps that finish at once and empty references are passed in the same call. With an instant
    // step, an empty one and a tween, index_ goes 0, 1, 2 and stops at the running tween.
    while (true) {
        IndicationStepAbstract* current = CurrentStep();
        if (current) current->Play();
        if (index_ >= Count() || (current && !current->IsCompleted())) break;
        ++index_;
    }
    if (IsCompleted()) Completed.Raise();
}

Engine::Routine IndicationStepGroup::PlayParallel() {
    for (const auto& s : indicationSteps) {
        if (auto* step = s.Get()) step->Play();
    }
    while (!AllStepsCompleted()) co_await Engine::NextFrame{};
    // The parallel run does not count steps, so index_ jumps to the end here to make the group
    // completed.
    index_ = Count();
    // ResetState clears started without stopping this coroutine; the test then keeps Completed
    // from being raised.
    if (IsCompleted()) Completed.Raise();
}

void IndicationStepGroup::Update() {
    if (!started || playType != PlayType::StepByStep || IsCompleted()) return;
    IndicationStepAbstract* current = CurrentStep();
    if (current && current->IsCompleted()) {
        // Moved on first, because Advance plays the step at index_ and would replay the finished
        // one.
        ++index_;
        Advance();
    }
}

void IndicationStepGroup::Complete() {
    // Stops a waiting parallel run, which would otherwise raise Completed a second time.
    StopAllCoroutines();
    started = true;
    for (const auto& s : indicationSteps) {
        if (auto* step = s.Get()) step->Complete();
    }
    index_ = Count();
    Completed.Raise();
}

void IndicationStepGroup::SkipCurrent() {
    IndicationStepAbstract* current = CurrentStep();
    if (!current) return;
    current->Complete();
    ++index_;
    Advance();
}

void IndicationStepGroup::OnEnable() {
    if (PlayOnEnable) Play();
}

void IndicationStepGroup::Register(Engine::ComponentRegistry& registry) {
    IndicationStepAbstract::BindFields(registry.Register<IndicationStepGroup>("IndicationStepGroup"))
        .Setter("indicationSteps", RefList(&IndicationStepGroup::indicationSteps))
        .Field("PlayOnEnable", &IndicationStepGroup::PlayOnEnable)
        .Field("playType", &IndicationStepGroup::playType);
}

}  // namespace Quillory::UI
