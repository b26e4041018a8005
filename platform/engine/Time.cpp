/*
 * Reads and sets the frame timing of the current world through State, which looks the world up
 * anew on each call. Values held as double are narrowed to float only when read.
 */
#include "platform/engine/Time.h"

#include "platform/engine/World.h"

namespace Engine {

TimeState& Time::State() { return World::Current().TimeData(); }
float Time::deltaTime() {
    auto& s = State();
    // Inside a fixed step this returns the fixed interval, so code that multiplies by deltaTime
    // works in both kinds of update.
    return static_cast<float>(s.inFixedStep ? s.fixedDeltaTime : s.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(State().unscaledDeltaTime); }
float Time::time() { return static_cast<float>(State().time); }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtimeSinceStartup); }
float Time::fixedDeltaTime() { return static_cast<float>(State().fixedDeltaTime); }
float Time::timeScale() { return static_cast<float>(State().timeScale); }
// Negative scales are stored as zero.
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0 ? 0 : scale; }
int32_t Time::frameCount() { return static_cast<int32_t>(State().frameCount); }
int32_t Time::targetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int32_t fps) { State().targetFrameRate = fps; }
int32_t Time::vSyncCount() { return State().vSyncCount; }
void Time::SetVSyncCount(int32_t count) { State().vSyncCount = count; }

}  // namespace Engine
