/*
 * Turns a map of marker counts into a JSON object and back, one number per key.
 */
#pragma once
#include "platform/engine/Json.h"
#include "ui/markers/IMarkerStorage.h"

namespace Quillory::Markers {

// The device's markers: {"Markers": {key: count}}.
struct MarkersRecord {
    MarkerCounts Markers;

    friend void to_json(Engine::Json& j, const MarkersRecord& r) {
        Engine::Json markers = Engine::Json::object();
        for (const auto& [key, count] : r.Markers) markers[key] = count;
        j = Engine::Json{{"Markers", std::move(markers)}};
    }
    friend void from_json(const Engine::Json& j, MarkersRecord& r) {
        // Cleared first, so a missing or null "Markers" leaves the record empty instead of keeping
        // its earlier counts.
        r.Markers.clear();
        const auto it = j.find("Markers");
        if (it == j.end() || it->is_null()) return;
        for (const auto& [key, count] : it->items()) r.Markers.insert_or_assign(key, count.get<int32_t>());
    }
};

}  // namespace Quillory::Markers
