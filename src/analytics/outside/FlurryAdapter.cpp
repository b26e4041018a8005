/*
 * Passes events, errors and payments to the Flurry SDK and logs a warning when one is not
 * recorded. The builder starts the SDK with an API key and stores the adapter in the world's
 * statics; before that, Instance returns a fallback made without a key. Events, errors and
 * payments check IsInitialized and are dropped, not queued, when it is false. Session settings
 * such as the user id are written straight into the SDK object without that check.
 */
#include "analytics/outside/FlurryAdapter.h"

#include "analytics/outside/ArgumentMissingError.h"
#include "platform/engine/Debug.h"
#include "platform/engine/NumberConvert.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"

namespace Quillory::Analytics {

namespace {

// " k: v, k: v" as the warnings write the pairs.
std::string Pairs(const AnalyticsParameters& parameters) {
    // The pairs a=1 and b=2 give " a: 1, b: 2". The callers add the braces, with a space before
    // the closing one, so the log reads "{ a: 1, b: 2 }", or "{ }" for an empty list.
    std::string out;
    bool first = true;
    for (const auto& [k, v] : parameters) {
        out += first ? " " : ", ";
        first = false;
        out += k + ": " + v;
    }
    return out;
}

}  // namespace

std::shared_ptr<FlurryAdapter> FlurryAdapter::Instance() {
    auto& s = Engine::World::Current().Statics<FlurryAdapter>();
    // Once built, the adapter takes the fallback's place for new callers; a pointer to the
    // fallback obtained earlier does not change.
    if (s.built) return s.built;
    if (!s.fallback) s.fallback = std::make_shared<FlurryAdapter>(std::nullopt);
    return s.fallback;
}

void FlurryAdapter::Builder::BuildAndSetInstance(const std::optional<std::string>& apiKey) const {
    // Thrown before anything is changed, so a missing key leaves the SDK and the current instance
    // as they were.
    if (!apiKey) throw ArgumentMissingError("apiKey");
    auto& sdk = Services::FlurrySdk::Current();
    sdk.Build(settings_, *apiKey);
    // Stored only after the SDK's Build returns; if that throws, Instance keeps returning what it
    // did before.
    Engine::World::Current().Statics<FlurryAdapter>().built = std::make_shared<FlurryAdapter>(*apiKey);
    // With no user id set on the builder, the SDK's own value is left alone.
    if (!userId_.empty()) sdk.userId = userId_;
}

// The operation and id only fill the warning; the answer comes from IsInitialized alone.
bool FlurryAdapter::CheckInitialized(const std::string& operation, const std::string& id) const {
    if (IsInitialized()) return true;
    Engine::Debug::LogWarning("[FlurryAdapter." + operation + "] eventId: " + id + ", IsInitialized: False");
    return false;
}

void FlurryAdapter::LogEventUnchecked(const std::string& eventId) {
    // Starts as "disabled" so that an event skipped for lack of initialisation is reported as not
    // recorded. Such an event logs two warnings: one from CheckInitialized and one with this
    // status.
    Status status = Status::FlurryEventAnalyticsDisabled;
    if (CheckInitialized("LogEventUnchecked", eventId)) status = Services::FlurrySdk::Current().LogEvent(eventId);
    if (status == Status::FlurryEventRecorded) return;
    Engine::Debug::LogWarning(Engine::Format("[{0}] {1}: {2}, {3}: {4}", "FlurryAdapter.LogEvent", "eventId", eventId,
                                             "status", Services::FlurrySdk::NameOf(status)));
}

void FlurryAdapter::LogEventUnchecked(const std::string& eventId, const AnalyticsParameters& parameters) {
    Status status = Status::FlurryEventAnalyticsDisabled;
    if (CheckInitialized("LogEventUnchecked", eventId)) status = Services::FlurrySdk::Current().LogEvent(eventId, parameters);
    // Only a recorded event is silent; every other status is logged, here together with the
    // parameters.
    if (status == Status::FlurryEventRecorded) return;
    Engine::Debug::LogWarning("[FlurryAdapter.LogEvent] eventId: " + eventId + ", status: " + Services::FlurrySdk::NameOf(status) +
                              ", parameters: {" + Pairs(parameters) + " }");
}

void FlurryAdapter::SetUserId(const std::string& id) { Services::FlurrySdk::Current().userId = id; }
void FlurryAdapter::SetVersionName(const std::string& name) { Services::FlurrySdk::Current().versionName = name; }
void FlurryAdapter::AddSessionProperty(const std::string& name, const std::string& value) {
    // Appends without looking for the name, so adding the same name twice leaves two entries.
    Services::FlurrySdk::Current().sessionProperties.emplace_back(name, value);
}
std::string FlurryAdapter::GetSessionId() const { return Services::FlurrySdk::Current().sessionId; }

// The required arguments are checked in order and the first missing one throws, before anything is
// sent or logged.
void FlurryAdapter::LogError(const std::optional<std::string>& errorId, const std::optional<std::string>& message,
                             const std::optional<std::string>& errorClass, const std::string& caller) {
    if (!errorId) throw ArgumentMissingError("errorId");
    if (!message) throw ArgumentMissingError("message");
    if (!errorClass) throw ArgumentMissingError("errorClass");
    if (CheckInitialized("LogError", *errorId)) Services::FlurrySdk::Current().OnError({*errorId, *message, *errorClass, {}});
    // Written in either case, so the error appears in the log whether or not the SDK was given it.
    Engine::Debug::LogWarning("[FlurryAdapter.LogError] errorId: " + *errorId + ", message: " + *message +
                              ", errorClass: " + *errorClass + ", caller: " + caller);
}

// Works as the overload above but also needs parameters: a null pointer throws, while an empty
// list is accepted.
void FlurryAdapter::LogError(const std::optional<std::string>& errorId, const std::optional<std::string>& message,
                             const std::optional<std::string>& errorClass, const AnalyticsParameters* parameters,
                             const std::string& caller) {
    if (!errorId) throw ArgumentMissingError("errorId");
    if (!message) throw ArgumentMissingError("message");
    if (!errorClass) throw ArgumentMissingError("errorClass");
    if (!parameters) throw ArgumentMissingError("parameters");
    if (CheckInitialized("LogError", *errorId))
        Services::FlurrySdk::Current().OnError({*errorId, *message, *errorClass, *parameters});
    Engine::Debug::LogWarning("[FlurryAdapter.LogError] errorId: " + *errorId + ", message: " + *message +
                              ", errorClass: " + *errorClass + ", caller: " + caller + ", parameters: {" +
                              Pairs(*parameters) + " }");
}

// Follows the events' pattern: without initialisation the status stays "disabled", and the payment
// is not sent but is logged in full with its caller. A recorded payment logs nothing.
void FlurryAdapter::LogPayment(const std::string& productName, const std::string& productId, int32_t quantity, double price,
                               const std::string& currency, const std::string& transactionId,
                               const AnalyticsParameters& parameters, const std::string& caller) {
    Status status = Status::FlurryEventAnalyticsDisabled;
    if (!IsInitialized()) {
        Engine::Debug::LogWarning("[FlurryAdapter.LogPayment] IsInitialized: False");
    } else {
        status = Services::FlurrySdk::Current().LogPayment(
            {productName, productId, quantity, price, currency, transactionId, parameters});
    }
    if (status == Status::FlurryEventRecorded) return;
    Engine::Debug::LogWarning("[FlurryAdapter.LogEvent]" +
                              Engine::Format(" status: {0}, {1}: {2}", Services::FlurrySdk::NameOf(status), "productName", productName) +
                              ", productId: " + productId + ", quantity: " + std::to_string(quantity) +
                              ", price: " + Engine::Format("{0}", price) + ", currency: " + currency +
                              ", transactionId: " + transactionId + ", caller: " + caller + ", parameters: {" +
                              Pairs(parameters) + " }");
}

// Before initialisation the setting is dropped with a warning and not remembered, so it has to be
// made again after the adapter is built.
void FlurryAdapter::SetIapReportingEnabled(bool on) {
    if (!IsInitialized()) {
        Engine::Debug::LogWarning("[FlurryAdapter.SetIapReportingEnabled] IsInitialized: False");
        return;
    }
    Services::FlurrySdk::Current().iapReporting = on;
}

}  // namespace Quillory::Analytics
