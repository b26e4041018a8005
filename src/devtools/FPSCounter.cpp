/*
 * Samples frame rate, ping and stream interval about once a second and writes each as an average
 * with its range. `OnEnable` clears the counters, `Update` limits the pace, and `Refresh` takes
 * the samples and sets the labels. Ping and stream come from hooks kept in the world's statics,
 * which may be unset.
 */
#include "devtools/FPSCounter.h"

#include <cmath>

#include "core/settings/Defs.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {

long long RoundedOrZero(float value, float untouched) {
    if (value == untouched || !std::isfinite(value)) return 0;
    return std::llrint(static_cast<double>(value));  // halves to even in the default rounding mode
}

void SetText(const Engine::Ref<Gui::Label>& label, const std::string& text) {
    // An unset label is skipped, so a counter added without a template still runs and gathers
    // samples.
    if (auto* l = label.Get()) l->SetText(text);
}

void Deactivate(Engine::GameObject* object) {
    if (object) object->SetActive(false);
}

}  // namespace

FPSCounter::Hooks& FPSCounter::GetHooks() { return Engine::World::Current().Statics<FPSCounter>().hooks; }

void FPSCounter::Register(Engine::ComponentRegistry& registry) {
    registry.Register<FPSCounter>("FPSCounter")
        .Reference("container", &FPSCounter::container)
        .Reference("fpsLabel", &FPSCounter::fpsLabel)
        .Reference("pingLabel", &FPSCounter::pingLabel)
        .Reference("streamlabel", &FPSCounter::streamlabel)
        .Reference("buildNumber", &FPSCounter::buildNumber)
        .Reference("buildNumberTexture", &FPSCounter::buildNumberTexture);
}

void FPSCounter::Reset() {
    fps_.Reset();
    ping_.Reset();
    stream_.Reset();
    // The lowest float puts the last refresh far in the past, so the first `Update` that gets this
    // far refreshes at once.
    lastRefresh_ = -std::numeric_limits<float>::max();
}

std::string FPSCounter::FormatCounter(const std::string& label, const AverageCounter& counter) {
    const float average = counter.Average();
    // An average of 59.6 with bounds 30.4 and 61.5 gives "FPS: 60 (30-62)".
    return label + ": " + std::to_string(std::isfinite(average) ? std::llrint(static_cast<double>(average)) : 0) +
           " (" + std::to_string(RoundedOrZero(counter.Min(), AverageCounter::kMinStart)) + "-" +
           std::to_string(RoundedOrZero(counter.Max(), AverageCounter::kMaxStart)) + ")";
}

void FPSCounter::Refresh(float frameSeconds) {
    // A frame of zero length would divide by zero and is left out; 0.02 seconds gives a sample of
    // 50.
    if (frameSeconds > 0.0f) fps_.AddSample(1.0f / frameSeconds);
    SetText(fpsLabel, FormatCounter("FPS", fps_));
    const auto& hooks = GetHooks();
    const float ping = hooks.pingMilliseconds ? hooks.pingMilliseconds() : 0.0f;
    if (ping > 0.0f) ping_.AddSample(ping);
    SetText(pingLabel, FormatCounter("Ping", ping_));
    if (const auto interval = hooks.spectatedStreamInterval ? hooks.spectatedStreamInterval() : std::nullopt) {
        // Seconds to milliseconds, the unit of the ping line: 0.05 becomes 50.
        stream_.AddSample(1000.0f * *interval);
    }
    SetText(streamlabel, FormatCounter("Stream", stream_));
}

void FPSCounter::Awake() { Deactivate(container.Get()); }

void FPSCounter::OnEnable() {
    Reset();
    if (auto* label = buildNumber.Get()) Deactivate(label->gameObject());
    Deactivate(buildNumberTexture.Get());
}

void FPSCounter::Update() {
    if (!Core::Defs::IsVerboseLogging) return;
    const float now = Engine::Time::time();
    if (now - lastRefresh_ < 1.0f) return;
    // The rate comes from this one frame, not from the whole second since the last refresh.
    Refresh(Engine::Time::deltaTime());
    lastRefresh_ = now;
}

}  // namespace Quillory
