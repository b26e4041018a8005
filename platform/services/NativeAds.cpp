#include "platform/services/NativeAds.h"

#include "platform/engine/World.h"

namespace Services {

NativeAds& NativeAds::Current() { return Engine::World::Current().Get<NativeAds>(); }

NativeAds::NativeAds() {
    for (const char* name : {"ShouldAutorotate", "StatusBarOrientation", "UAdsFinishState", "UAdsFinishStateSkip",
                             "UAdsFinishStateCompleted"}) {
        functions[name] = [](int32_t) { return 0; };
    }
    functions["IsReady"] = [](int32_t) { return 1; };
    functions["IsDeviceSupported"] = [](int32_t) { return 1; };
    functions["SupportedOrientations"] = [](int32_t) { return 30; };
    functions["GetPlacementState"] = [](int32_t) { return 0; };
    functions["IsInitialized"] = [](int32_t) { return 1; };
}

std::optional<NativeAds::Function> NativeAds::Lookup(const std::string& name) {
    lookups.push_back(name);
    const auto it = functions.find(name);
    if (it == functions.end()) return std::nullopt;
    auto fn = it->second;
    return Function([this, name, fn](int32_t arg) {
        calls.push_back(name);
        return fn(arg);
    });
}

}  // namespace Services
