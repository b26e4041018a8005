/*
 * Turns banner records into JSON text and back, with times stored as ticks. Reading drops an entry
 * that fails its checks and keeps the others, so one bad entry does not cost the whole list.
 */
#include "economy/shopui/BannerSaveData.h"
#include "platform/engine/JsonText.h"

#include <algorithm>

namespace Quillory {

std::string BannerSaveData::ToText(const std::vector<BannerSaveData>& list) {
    Engine::Json out = Engine::Json::array();
    for (const auto& e : list) {
        out.push_back(Engine::Json{{"offerType", static_cast<int32_t>(e.offerType)},
                                   {"offerID", e.offerID},
                                   {"offerStartTime", e.offerStartTime.Ticks()},
                                   {"lastShowTime", e.lastShowTime.Ticks()}});
    }
    return out.dump();
}

std::vector<BannerSaveData> BannerSaveData::FromText(const std::string& text) {
    std::vector<BannerSaveData> list;
    const Engine::Json parsed = Engine::JsonText::Parse(text, nullptr, false);
    // Text that can't be parsed, or whose top level is not an array, gives an empty list.
    if (parsed.is_discarded() || !parsed.is_array()) return list;
    auto date = [](const Engine::Json& j, Engine::DateTime& out) {
        if (!j.is_number_integer()) return false;
        const int64_t ticks = j.get<int64_t>();
        // Keeps the value within what DateTime can hold before FromTicks sees it.
        if (ticks < 0 || ticks > Engine::DateTime::MaxTicks) return false;
        out = Engine::DateTime::FromTicks(ticks, Engine::DateTimeKind::Utc);
        return true;
    };
    for (const auto& e : parsed) {
        if (!e.is_object()) continue;
        BannerSaveData d;
        const auto type = e.find("offerType");
        const auto id = e.find("offerID");
        const auto start = e.find("offerStartTime");
        const auto shown = e.find("lastShowTime");
        // The order matters: each field is checked for presence before it is read. The date calls
        // also fill the record as they check.
        if (type == e.end() || !type->is_number_integer() || id == e.end() || !id->is_string() || start == e.end() ||
            shown == e.end() || !date(*start, d.offerStartTime) || !date(*shown, d.lastShowTime)) {
            continue;
        }
        const int32_t t = type->get<int32_t>();
        // Checked before the cast, so only types 0 to 3 reach the enum; an entry with 4 is
        // dropped.
        if (t < 0 || t > 3) continue;
        d.offerType = static_cast<OfferType>(t);
        d.offerID = id->get<std::string>();
        list.push_back(std::move(d));
    }
    return list;
}

}  // namespace Quillory
