/*
 * Wraps a tween as a step and uses the tween's enabled flag as the sign that it is still running,
 * together with the started flag set by Play.
 */
#pragma once
#include <functional>

#include "platform/engine/Ref.h"
#include "platform/tween/UITweener.h"
#include "ui/indication/IndicationStepAbstract.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Plays a toolkit tween; it is completed once the tween has disabled itself.
class IndicationStepTweener : public IndicationStepAbstract {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Tweening::UITweener> tweener;

    void SetOnFinished(std::function<void()> fn) {
        // Without a tween the callback is dropped, so the reference must be set first.
        if (tweener) tweener->SetOnFinished(std::move(fn));
    }
    bool IsPlaying() override { return started && tweener && tweener->enabled(); }
    bool IsCompleted() override { return started && (!tweener || !tweener->enabled()); }
    void ResetState() override {
        if (!tweener) return;
        tweener->SetEnabled(false);
        tweener->ResetToBeginning();
    }
    void Play() override {
        started = true;
        if (!tweener) return;
        // A group asks IsCompleted right after Play, and a tween still disabled would count as
        // completed.
        tweener->SetEnabled(true);
        tweener->ResetToBeginning();
        tweener->PlayForward();
    }
    void Complete() override {
        if (!tweener) return;
        // The finish callbacks run before the tween is moved to its end.
        tweener->RunFinishedCallbacks();
        tweener->FinishAtEnd();
    }
};

}  // namespace Quillory::UI
