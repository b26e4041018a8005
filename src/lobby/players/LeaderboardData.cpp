/*
 * Keeps a trophies board up to date from incremental answers and turns it into JSON and back. The
 * row list and the lazily built id index point to the same row objects, so a change made through
 * the index shows in the list. ApplyDelta adds rows first, then sets scores, then removes rows,
 * and takes over the board id and time stamps last. Copying a board copies the list and index but
 * shares the rows.
 */
#include "lobby/players/LeaderboardData.h"

#include <algorithm>

#include "core/collections/DictionaryValues.h"
#include "core/logging/FeatureLogger.h"
#include "platform/engine/JsonText.h"

namespace Quillory::Lobby {

using Engine::Json;

// Null rows are skipped, and of rows with the same id the first one is indexed. Once built, the
// index does not follow changes made directly to the public list; Clear drops it, so the next call
// builds it anew.
const std::unordered_map<std::string, std::shared_ptr<TrophiesLeaderboardPlayer>>& LeaderboardData::PlayersById() {
    if (!byId_) {
        byId_.emplace();
        for (const auto& p : players) {
            if (p) byId_->emplace(p->id, p);
        }
    }
    return *byId_;
}

void LeaderboardData::Clear() {
    players.clear();
    byId_.reset();
}

namespace {

// Text of an element the way the converted reader takes it: text as it is, an integer in decimal.
std::optional<std::string> ConvertedText(const Json& v) {
    std::string out;
    if (Core::DictionaryValues::TryConvert(v, out)) return out;
    return std::nullopt;
}

}  // namespace

bool LeaderboardData::ApplyDelta(const Json& message, const std::string& localPlayerId, Core::FeatureLogger& log) {
    if (!message.is_object()) {
        log.LogError("Leaderboard answer is not an object");
        return false;
    }
    std::string boardId;
    int64_t dt = 0, lb = 0;
    bool ok = true;
    // Notes a failure without returning, so one pass logs every missing member before the message
    // is refused.
    auto need = [&](bool present, const char* key) {
        if (!present) {
            log.LogError(std::string("Leaderboard answer has no usable \"") + key + "\"");
            ok = false;
        }
    };
    need(Core::DictionaryValues::TryGetConverted(&message, "leaderboard_id", boardId), "leaderboard_id");
    need(Core::DictionaryValues::TryGetConverted(&message, "dt_time", dt), "dt_time");
    need(Core::DictionaryValues::TryGetConverted(&message, "lb_time", lb), "lb_time");
    auto arrayAt = [&](const char* key) -> const Json* {
        auto it = message.find(key);
        const bool present = it != message.end() && it->is_array();
        need(present, key);
        return present ? &*it : nullptr;
    };
    const Json* newPlayers = arrayAt("players");
    const Json* scores = arrayAt("leaderboard");
    const Json* removed = arrayAt("removed_players");
    if (!ok) return false;

    // An answer for another board, or the first one for an empty board, starts from no rows. This
    // comes after the member checks, so a refused message does not empty the board.
    if (!id || *id != boardId) Clear();
    // Builds the index if needed, which makes the dereference below valid. It has to follow Clear,
    // which resets the index.
    PlayersById();
    auto& index = *byId_;
    for (const auto& e : *newPlayers) {
        if (!e.is_object() || !e.contains("id") || !e["id"].is_string()) {
            log.LogError("Leaderboard player without a text id");
            return false;
        }
        const std::string pid = e["id"].get<std::string>();
        // The local player is left out, so an answer does not add or rename an own row.
        if (pid == localPlayerId) continue;
        if (!e.contains("name") || !e["name"].is_string()) {
            log.LogError("Leaderboard player " + pid + " without a text name");
            return false;
        }
        const std::string name = e["name"].get<std::string>();
        if (auto it = index.find(pid); it != index.end()) {
            // A known player keeps the score; only the name is replaced.
            it->second->name = name;
        } else {
            // Starts at 0 until the score list is applied. The same pointer goes into index and
            // list, which must stay in step.
            auto row = std::make_shared<TrophiesLeaderboardPlayer>(TrophiesLeaderboardPlayer{pid, name, 0});
            index.emplace(pid, row);
            players.push_back(std::move(row));
        }
    }
    for (const auto& e : *scores) {
        const auto rowId = e.is_object() && e.contains("id") ? Engine::IntegerOf<int64_t>(e["id"]) : std::nullopt;
        const auto score = e.is_object() && e.contains("score") ? Engine::IntegerOf<int64_t>(e["score"]) : std::nullopt;
        if (!rowId || !score) {
            log.LogError("Leaderboard score without an integer id and score");
            return false;
        }
        // Score ids are integers while row ids are text: {"id": 42, "score": 900} sets the row
        // "42" to 900. A score for a player not on the board is ignored.
        if (auto it = index.find(std::to_string(*rowId)); it != index.end()) it->second->score = *score;
    }
    for (const auto& e : *removed) {
        // Accepts the id as text or as an integer, so "42" and 42 both remove the row "42".
        const auto pid = ConvertedText(e);
        if (!pid) {
            log.LogError("Leaderboard removed player is not an id");
            return false;
        }
        // The list is scanned only if the index knew the id. Removal comes last, so a player both
        // added and removed by one answer ends up off the board.
        if (index.erase(*pid) > 0) {
            std::erase_if(players, [&](const auto& p) { return !p || p->id == *pid; });
        }
    }
    // Set only after every element went through; the next request sends these values to say which
    // state the device holds.
    id = boardId;
    lb_time = lb;
    dt_time = dt;
    return true;
}

Json LeaderboardData::ToJson() const {
    Json rows = Json::array();
    for (const auto& p : players) {
        // Null rows are not written, as FromJson refuses a whole board for one row that is not an
        // object.
        if (p) rows.push_back(Json{{"id", p->id}, {"name", p->name}, {"score", p->score}});
    }
    return Json{{"id", id ? Json(*id) : Json(nullptr)}, {"dt_time", dt_time}, {"lb_time", lb_time}, {"players", rows}};
}

std::optional<LeaderboardData> LeaderboardData::FromJson(const std::string& text) {
    const Json j = Engine::JsonText::Parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    LeaderboardData d;
    auto it = j.find("id");
    // The id must be present but may be null, which is how ToJson writes a board that has had no
    // answer yet.
    if (it == j.end() || !(it->is_null() || it->is_string())) return std::nullopt;
    if (it->is_string()) d.id = it->get<std::string>();
    const auto dt = j.contains("dt_time") ? Engine::IntegerOf<int64_t>(j["dt_time"]) : std::nullopt;
    const auto lb = j.contains("lb_time") ? Engine::IntegerOf<int64_t>(j["lb_time"]) : std::nullopt;
    if (!dt || !lb || !j.contains("players") || !j["players"].is_array()) return std::nullopt;
    d.dt_time = *dt;
    d.lb_time = *lb;
    for (const auto& p : j["players"]) {
        if (!p.is_object() || !p.contains("id") || !p["id"].is_string() || !p.contains("name") || !p["name"].is_string()) {
            return std::nullopt;
        }
        const auto score = p.contains("score") ? Engine::IntegerOf<int64_t>(p["score"]) : std::nullopt;
        // One bad row refuses the whole text; a partly read board would not match its time stamps.
        if (!score) return std::nullopt;
        d.players.push_back(std::make_shared<TrophiesLeaderboardPlayer>(
            TrophiesLeaderboardPlayer{p["id"].get<std::string>(), p["name"].get<std::string>(), *score}));
    }
    return d;
}

}  // namespace Quillory::Lobby
