/*
 * Turns game happenings into named events with text parameters and sends them through the shared
 * composite from AnalyticsIds. The names are fixed in the code, so the calls go straight to
 * LogEventUnchecked. A purchase takes the longest path: its id is checked, looked up in the
 * product catalogue, sent to the composite and then, if the price parses, to FacebookFacade as a
 * number.
 */
#include "analytics/outside/AnalyticsHelpers.h"

#include "analytics/outside/AnalyticsIds.h"
#include "analytics/outside/FacebookFacade.h"
#include "core/settings/Defs.h"
#include "economy/shop/InAppProductCatalog.h"
#include "platform/engine/AnyStyleNumber.h"
#include "platform/engine/Debug.h"

namespace Quillory::Analytics {

namespace {

// An empty string is blank too, since the search then finds nothing.
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

// Leading and trailing white space and sign, a decimal point and thousands separators: no
// parentheses and no currency sign.
std::optional<float> ParsePrice(const std::string& text) {
    // The parser is given no text with parentheses or the generic currency sign, here in UTF-8:
    // "(4.99)" ends as no value, while "4.99" goes on to ParseFloat.
    if (text.find_first_of("()") != std::string::npos || text.find("\xC2\xA4") != std::string::npos) return std::nullopt;
    return Engine::AnyStyleNumber::ParseFloat(text);
}

}  // namespace

void AnalyticsHelpers::SendLogin() {
    if constexpr (Core::Defs::IsVerboseLogging) Engine::Debug::Log("[AnalyticsHelpers.SendLogin]");
    AnalyticsIds::Instance().LogEventUnchecked("af_login");
}

void AnalyticsHelpers::SendLevelAchieved(int32_t level) {
    if constexpr (Core::Defs::IsVerboseLogging)
        Engine::Debug::Log("[AnalyticsHelpers.SendLevelAchieved] level: " + std::to_string(level));
    // Parameters are text pairs, so level 12 travels as "12".
    AnalyticsIds::Instance().LogEventUnchecked("af_level_achieved", {{"af_level", std::to_string(level)}});
}

void AnalyticsHelpers::SendTutorialCompletion(std::string_view tutorialName, int32_t tutorialValue) {
    if constexpr (Core::Defs::IsVerboseLogging)
        Engine::Debug::Log("[AnalyticsHelpers.SendTutorialCompletion] tutorialId: " + std::string(tutorialName));
    AnalyticsIds::Instance().LogEventUnchecked(
        "af_tutorial_completion", {{"af_content", std::string(tutorialName)}, {"af_content_id", std::to_string(tutorialValue)}});
}

void AnalyticsHelpers::SendAdView(const std::optional<std::string>& adType) {
    if constexpr (Core::Defs::IsVerboseLogging)
        Engine::Debug::Log("[AnalyticsHelpers.SendAdView] adType: " + adType.value_or(""));
    // Without a type the event is sent bare rather than with an empty parameter.
    if (!adType) {
        AnalyticsIds::Instance().LogEventUnchecked("af_ad_view");
        return;
    }
    AnalyticsIds::Instance().LogEventUnchecked("af_ad_view", {{"af_adrev_ad_type", *adType}});
}

void AnalyticsHelpers::SendPurchase(const std::optional<std::string>& productId) {
    if (!productId || IsBlank(*productId)) {
        Engine::Debug::LogWarning("[AnalyticsHelpers.SendPurchase] productId: IsNullOrWhiteSpace");
        return;
    }
    // A standard exception from the lookup or either send is logged and ends here, so it does not
    // reach the caller.
    try {
        const auto* product = InAppProductCatalog::Instance().FindProduct(*productId);
        if (!product) {
            Engine::Debug::LogWarning("[AnalyticsHelpers.SendPurchase] GetProductById: null");
            return;
        }
        if constexpr (Core::Defs::IsVerboseLogging) {
            Engine::Debug::Log("[AnalyticsHelpers.SendPurchase] productId: " + *productId + ", price: " + product->price +
                               ", currencyCode: " + product->currencyCode + ", title: " + product->title);
        }
        // The price goes out as the catalogue's text, so this event does not depend on the parsing
        // below.
        AnalyticsIds::Instance().LogEventUnchecked("af_purchase", {{"af_content", product->title},
                                                                   {"af_content_id", *productId},
                                                                   {"af_currency", product->currencyCode},
                                                                   {"af_revenue", product->price}});
        // The test is for a parsed value, not for a non-zero one: a price of 0 is still logged,
        // and an unreadable price skips only Facebook's record.
        if (const auto amount = ParsePrice(product->price)) {
            FacebookFacade::Instance().LogPurchase(*amount, product->currencyCode,
                                                   {{"af_content", product->title}, {"af_content_id", *productId}});
        } else {
            Engine::Debug::LogWarning("[AnalyticsHelpers.SendPurchase] TryParse: false, price: " + product->price);
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

}  // namespace Quillory::Analytics
