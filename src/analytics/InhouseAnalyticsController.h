#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Json.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Analytics {

// Drives the HTTP side of the in-house analytics: applies the remote configuration to it and posts
// the queued records to the statistics endpoint, removing them once the endpoint accepted them.
class InhouseAnalyticsController : public Engine::Behaviour {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr const char* kDelayKey = "Analytics.Inhouse.DelayInSeconds-v2";
    static constexpr const char* kUrlKey = "Analytics.Inhouse.Url";
    static constexpr const char* kBuiltInUrl = "https://stats.quillory.invalid/event_stat_add_pl.php";
    static constexpr int32_t kDefaultDelaySeconds = 30;
    // A failing endpoint is tried again no sooner than this, doubling per failure up to the cap.
    static constexpr float kErrorDelayFloorSeconds = 10.0f;
    static constexpr float kErrorDelayCapSeconds = 300.0f;

    struct Statics {
        std::optional<int32_t> sendDelay;
        float minDelayAfterError = 0.0f;
        std::optional<std::string> url;
        // The endpoint used while nothing is stored (the composition root points it at its server).
        std::string defaultUrl = kBuiltInUrl;
        int32_t failures = 0;
    };
    static Statics& S();

    static void SetDefaultUrl(std::string url) { S().defaultUrl = std::move(url); }
    static int32_t SendDelay();
    static void SetSendDelay(int32_t seconds);
    static std::string Url();
    // https only, or plain http to the loopback test host; false (and nothing changed) otherwise.
    static bool SetUrl(const std::string& url);
    static bool IsAcceptableUrl(const std::string& url);
    // The wait after the given number of failures in a row.
    static float ErrorDelay(int32_t failures);

    static void ParseConfig();
    static void ApplyConfig(const Engine::Json& config);
    static std::set<int32_t> BuildIgnoredIds(const Engine::Json& ignore);
    static bool IsNotInitAllKeys();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    static Engine::Routine SendRoutine(std::shared_ptr<bool> cancelled);
    std::shared_ptr<bool> cancelled_;
    uint64_t configToken_ = 0;
    bool subscribed_ = false;
};

}  // namespace Quillory::Analytics
