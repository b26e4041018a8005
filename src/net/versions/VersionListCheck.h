#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace Engine {
struct HttpResponse;
}

namespace Quillory {

// Fetches the list of application versions from the configuration host and records whether the
// running version is in it ("localMultyKey": 1 listed, 2 not listed). A listed version raises
// Changed on every fetch, every 15 s; an unlisted one is never checked again on this device.
class VersionListCheck {
public:
    struct Statics {
        Engine::Event<> Changed;
        std::string host = kDefaultHost;
        float retrySeconds = 5.0f;
        float repeatSeconds = 15.0f;
        uint64_t request = 0;
        Engine::RoutineHandle wait;
    };
    static constexpr const char* kDefaultHost = "https://config.quillory.game";
    static constexpr const char* kPath = "/config.json";
    static constexpr const char* kStateKey = "localMultyKey";
    static constexpr int32_t Listed = 1;
    static constexpr int32_t NotListed = 2;

    static Statics& S();
    static Engine::Event<>& Changed() { return S().Changed; }
    static void SetHost(const std::string& host) { S().host = host; }
    static std::string Url() { return S().host + kPath; }

    static void Run();
    // Ends the fetch in flight and the waiting routine.
    static void Stop();

private:
    static void Fetch();
    static void OnResponse(const Engine::HttpResponse& response);
    static void FetchAfter(float seconds);
};

}  // namespace Quillory
