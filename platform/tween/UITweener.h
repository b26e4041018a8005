#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/tween/Easing.h"

namespace Tweening {

// Base of the widget tweens: animates a factor 0..1 on the frame clock while enabled, forward or
// in reverse, after a delay; Once tweens disable themselves at the end and run their finished
// callbacks (one-shot callbacks only once).
class UITweener : public Engine::Behaviour {
public:
    enum class Style : int32_t { Once = 0, Loop = 1, PingPong = 2 };

    Ease method = Ease::Linear;
    Style style = Style::Once;
    float duration = 1.0f;
    float delay = 0.0f;
    bool ignoreTimeScale = true;
    int32_t tweenGroup = 0;

    float tweenFactor() const { return factor_; }
    bool isForward() const { return amountPerDelta() >= 0.0f; }

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the start of the current direction, applied at once; the delay counts again.
    void ResetToBeginning();
    // Jumps to a factor and applies it.
    void Sample(float factor, bool isFinished);

    using Callback = std::function<void()>;
    void AddOnFinished(Callback fn, bool oneShot = false) { finished_.push_back({std::move(fn), oneShot}); }
    void SetOnFinished(Callback fn) {
        finished_.clear();
        AddOnFinished(std::move(fn));
    }
    void ClearOnFinished() { finished_.clear(); }
    // Calls the finished callbacks now (one-shot ones for the last time).
    void RunFinishedCallbacks();
    // Jumps to the end of the current direction and stops, without the callbacks.
    void FinishAtEnd() {
        Sample(direction_ > 0.0f ? 1.0f : 0.0f, true);
        SetEnabled(false);
    }

    void OnEnable() override { started_ = false; }
    void Update() override;

protected:
    // Applies the eased factor to the target.
    virtual void OnUpdate(float eased, bool isFinished) = 0;

private:
    float amountPerDelta() const { return (duration > 0.0f ? 1.0f / duration : 1000.0f) * direction_; }
    void Finish();

    struct Entry {
        Callback fn;
        bool oneShot;
    };
    std::vector<Entry> finished_;
    float factor_ = 0.0f;
    float direction_ = 1.0f;
    bool started_ = false;
    double startTime_ = 0.0;
};

}  // namespace Tweening
