/*
 * Steps a clip's current frame from the particle clock's ticks and raises events when playback
 * starts and stops. The controller registers with the clock once, on enabling or on the first Play
 * with a world, and stays registered.
 */
#include "platform/particles/SwfClipController.h"

#include <algorithm>

#include "platform/particles/ParticleClock.h"

namespace Particles {

void SwfClipController::Register() {
    if (registered_ || !world()) return;
    registered_ = true;
    ParticleClock::Of(*world()).Add(this);
}

int32_t SwfClipController::Clamp(int32_t frame) const { return std::clamp(frame, 0, std::max(0, frameCount() - 1)); }

void SwfClipController::Play(bool rewind) {
    Register();
    if (rewind) Rewind();
    if (!clip) return;
    playing_ = true;
    OnPlayStartedEvent.Raise();
}

void SwfClipController::Stop(bool rewind) {
    // Only a playing clip raises the event, so Stop after Pause is silent. The state is settled
    // first, so a handler may call Play again.
    const bool was = playing_;
    playing_ = false;
    if (rewind) Rewind();
    if (was) OnPlayStoppedEvent.Raise();
}

void SwfClipController::Rewind() {
    currentFrame_ = 0;
    frameTime_ = 0.0;
}

void SwfClipController::GotoAndStop(int32_t frame) {
    currentFrame_ = Clamp(frame);
    frameTime_ = 0.0;
    Stop(false);
}

void SwfClipController::GotoAndPlay(int32_t frame) {
    currentFrame_ = Clamp(frame);
    frameTime_ = 0.0;
    Play(false);
}

void SwfClipController::Advance(float seconds) {
    if (!playing_ || !clip || clip->frameRate <= 0.0f) return;
    const double frameLength = 1.0 / (double(clip->frameRate) * std::max(0.0f, rateScale));
    if (rateScale <= 0.0f) return;
    frameTime_ += seconds;
    const int32_t last = std::max(0, clip->frameCount - 1);
    // One tick can cross several frames: at 30 frames per second and rateScale 2, a tick of 0.05
    // seconds moves on three.
    while (frameTime_ >= frameLength - 1e-9) {
        frameTime_ -= frameLength;
        if (currentFrame_ < last) {
            ++currentFrame_;
        } else if (loopMode == SwfLoopMode::Loop) {
            currentFrame_ = 0;
        } else {
            frameTime_ = 0.0;
            Stop(false);
            return;
        }
    }
}

void SwfClipController::OnEnable() {
    Register();
    if (autoPlay) Play(true);
}

}  // namespace Particles
