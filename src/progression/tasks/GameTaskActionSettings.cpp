/*
 * Builds action settings from a JSON object. FromJson starts from a record of defaults and
 * overwrites a field only when its key holds a usable value, so a missing or mistyped value keeps
 * the default. The int list sits behind a shared pointer that ListIntParams creates on demand.
 */
#include "progression/tasks/GameTaskActionSettings.h"

#include <cmath>
#include <limits>

namespace Quillory {

namespace {

void ReadInt(const Engine::Json& j, const char* key, int32_t& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (auto v = Engine::IntegerOf<int32_t>(*it)) {
        out = *v;
    } else if (it->is_number_float() && std::isfinite(it->get<double>())) {
        // 2.9 reads as 2 and -2.9 as -2, while 3000000000.0 is out of range and leaves the field
        // unchanged. Without the range test the cast would be undefined.
        const double d = std::trunc(it->get<double>());
        if (d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max()) out = static_cast<int32_t>(d);
    }
}

void ReadText(const Engine::Json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) out = it->get<std::string>();
}

}  // namespace

GameTaskActionSettings GameTaskActionSettings::FromJson(const Engine::Json& j) {
    GameTaskActionSettings s;
    if (!j.is_object()) return s;
    if (auto it = j.find("t"); it != j.end()) {
        if (auto v = Engine::IntegerOf<int32_t>(*it)) {
            s.Type = static_cast<GameTaskActionType>(*v);
        } else if (it->is_string()) {
            if (auto parsed = EnumText::Parse<GameTaskActionType>(it->get<std::string>())) s.Type = *parsed;
        }
    }
    // ReadInt needs an int32_t to write to, so the enum is read through one; a missing key gives
    // mode 0.
    int32_t mode = 0;
    ReadInt(j, "g", mode);
    s.GameMode = static_cast<Match::GameMode>(mode);
    ReadText(j, "m", s.Map);
    int32_t itemType = static_cast<int32_t>(s.ItemType);
    ReadInt(j, "it", itemType);
    s.ItemType = static_cast<Quillory::ItemType>(itemType);
    ReadText(j, "sts", s.StrParam);
    ReadInt(j, "n", s._neededCount);
    ReadInt(j, "p", s._perMatch);
    ReadInt(j, "l", s._perLife);
    ReadInt(j, "int", s._intParam);
    ReadInt(j, "bool", s._boolParam);
    if (auto it = j.find("fl"); it != j.end() && it->is_number()) s.FloatParam = it->get<float>();
    ReadInt(j, "w", s._shouldWin);
    ReadInt(j, "d", s._isDifferent);
    ReadInt(j, "in", s._itemIndex);
    ReadInt(j, "ip", s._isParty);
    ReadInt(j, "mvp", s._isMvp);
    ReadInt(j, "irc", s._isRandomCat);
    ReadInt(j, "c", s._complexity);
    if (auto it = j.find("lint"); it != j.end() && it->is_array()) {
        std::vector<int32_t> values;
        for (const auto& e : *it) {
            // Entries that are not integers are skipped, so 1, "a", 3 gives 1 and 3.
            if (auto v = Engine::IntegerOf<int32_t>(e)) values.push_back(*v);
        }
        s.SetListIntParams(std::move(values));
    }
    return s;
}

std::vector<int32_t>& GameTaskActionSettings::ListIntParams() const {
    // A copy made before the first read has no list yet and later makes its own; copies made after
    // it share this one and see each other's edits.
    if (!_listIntParams) _listIntParams = std::make_shared<std::vector<int32_t>>();
    return *_listIntParams;
}

}  // namespace Quillory
