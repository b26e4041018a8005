/*
 * Records Facebook calls in the current world's instance, with initialisation completing through
 * the world's queue.
 */
#include "platform/services/FacebookSdk.h"

#include <stdexcept>

#include "platform/engine/World.h"

namespace Services {

FacebookSdk& FacebookSdk::Current() { return Engine::World::Current().Get<FacebookSdk>(); }

void FacebookSdk::Init(std::function<void()> onInitComplete) {
    // Counted first, so attempts that throw or are held back are included.
    ++inits;
    if (throwOnInit) throw std::runtime_error("FB.Init failed");
    if (holdInit) return;
    Engine::World::Current().Queue().Post([this, onInitComplete] {
        // Set before the callback, so that IsInitialized() is already true inside it.
        initialized_ = true;
        if (onInitComplete) onInitComplete();
    });
}

void FacebookSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                              const std::optional<std::vector<std::pair<std::string, std::string>>>& parameters) {
    if (throwOnEvent) throw std::runtime_error("Facebook stand-in refuses the event " + name);
    // Absent parameters and an empty list both store an empty vector; the last field tells them
    // apart, false for absent and true for empty.
    appEvents.push_back(SdkEvent{name, parameters.value_or(std::vector<std::pair<std::string, std::string>>{}), valueToSum,
                                 parameters.has_value()});
}

void FacebookSdk::LogPurchase(float amount, const std::string& currency,
                              const std::vector<std::pair<std::string, std::string>>& parameters) {
    purchases.push_back(Purchase{amount, currency, parameters});
}

}  // namespace Services
