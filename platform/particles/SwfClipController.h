#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace Particles {

// A vector-animation clip's timing data.
struct SwfClip {
    std::string name;
    int32_t frameCount = 1;
    float frameRate = 30.0f;
    float Duration() const { return frameRate > 0.0f ? static_cast<float>(frameCount) / frameRate : 0.0f; }
};

enum class SwfLoopMode : int32_t { Once = 0, Loop = 1 };

// Plays a vector-animation clip frame by frame on the frame clock. A clip played once stops on its
// last frame and raises OnStopPlayingEvent.
class SwfClipController : public Engine::Behaviour {
public:
    std::shared_ptr<SwfClip> clip;
    SwfLoopMode loopMode = SwfLoopMode::Once;
    bool autoPlay = false;
    float rateScale = 1.0f;
    bool useUnscaledDt = false;
    int32_t sortingOrder = 0;

    int32_t frameCount() const { return clip ? clip->frameCount : 0; }
    float frameRate() const { return clip ? clip->frameRate : 0.0f; }
    int32_t currentFrame() const { return currentFrame_; }
    bool isPlaying() const { return playing_; }

    // rewind: start again from the first frame.
    void Play(bool rewind);
    void Stop(bool rewind);
    void Pause() { playing_ = false; }
    void Rewind();
    void GotoAndStop(int32_t frame);
    void GotoAndPlay(int32_t frame);

    Engine::Event<> OnPlayStartedEvent;
    Engine::Event<> OnPlayStoppedEvent;

    void Advance(float seconds);
    void OnEnable() override;

private:
    void Register();
    int32_t Clamp(int32_t frame) const;

    int32_t currentFrame_ = 0;
    double frameTime_ = 0.0;  // seconds into the current frame
    bool playing_ = false;
    bool registered_ = false;
};

}  // namespace Particles
