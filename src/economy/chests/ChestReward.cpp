/*
 * Holds one chest's reward as a three-level table of counts and carries it to and from JSON.
 * AddToReward builds the table and CountOf looks an entry up. ToJson and FromJson mirror each
 * other, with the ids as text because JSON object keys are strings: a count of 5 for owner 3,
 * category 2, item 1 is stored as 5 under "1", under "2", under "3".
 */
#include "economy/chests/ChestReward.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace Quillory {

namespace {
// A key that is not a number stops the reading, rather than putting the count under some default
// id.
int32_t Key(const std::string& text) {
    auto v = Engine::ParseIntegerStrict<int32_t>(text);
    if (!v) throw std::invalid_argument("chest reward key \"" + text + "\" is not a number");
    return *v;
}
}  // namespace

void ChestReward::AddToReward(int32_t owner, int32_t category, int32_t itemId, int32_t count) {
    int32_t& held = items[owner][category][itemId];
    // Sums in 64 bits and stops at the int32 limits, so a large total cannot wrap to a negative
    // one.
    held = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(held) + count, INT32_MIN, INT32_MAX));
}

// Looks each level up with find, since indexing would create the missing entry and is not possible
// on a const table.
int32_t ChestReward::CountOf(int32_t owner, int32_t category, int32_t itemId) const {
    auto o = items.find(owner);
    if (o == items.end()) return 0;
    auto c = o->second.find(category);
    if (c == o->second.end()) return 0;
    auto i = c->second.find(itemId);
    return i == c->second.end() ? 0 : i->second;
}

Engine::Json ChestReward::ToJson() const {
    Engine::Json owners = Engine::Json::object();
    for (const auto& [owner, categories] : items) {
        Engine::Json cats = Engine::Json::object();
        for (const auto& [category, counts] : categories) {
            Engine::Json ids = Engine::Json::object();
            for (const auto& [id, count] : counts) ids[std::to_string(id)] = count;
            cats[std::to_string(category)] = std::move(ids);
        }
        owners[std::to_string(owner)] = std::move(cats);
    }
    return Engine::Json{{"items", std::move(owners)},
                        {"tickets", tickets},
                        {"tokenDoubler", tokenDoubler},
                        {"abilities", abilities},
                        {"issueHistory", issueHistory.ToJson()}};
}

ChestReward ChestReward::FromJson(const Engine::Json& j) {
    if (!j.is_object()) throw std::invalid_argument("a chest reward is not an object");
    ChestReward r;
    // An absent or null section keeps its default, so a shorter reward still loads; items of the
    // wrong type throw.
    if (auto it = j.find("items"); it != j.end() && !it->is_null()) {
        if (!it->is_object()) throw std::invalid_argument("chest reward items are not an object");
        for (const auto& [owner, categories] : it->items()) {
            if (!categories.is_object()) throw std::invalid_argument("chest reward owner is not an object");
            auto& cats = r.items[Key(owner)];
            for (const auto& [category, counts] : categories.items()) {
                if (!counts.is_object()) throw std::invalid_argument("chest reward category is not an object");
                auto& ids = cats[Key(category)];
                for (const auto& [id, count] : counts.items()) ids[Key(id)] = count.get<int32_t>();
            }
        }
    }
    if (auto it = j.find("tickets"); it != j.end() && !it->is_null()) r.tickets = it->get<int32_t>();
    if (auto it = j.find("tokenDoubler"); it != j.end() && !it->is_null()) r.tokenDoubler = it->get<int32_t>();
    if (auto it = j.find("abilities"); it != j.end() && !it->is_null()) {
        r.abilities = it->get<std::vector<std::string>>();
    }
    // A null is handed on here, so ChestsIssueHistory::FromJson decides what it means.
    if (auto it = j.find("issueHistory"); it != j.end()) r.issueHistory = ChestsIssueHistory::FromJson(*it);
    return r;
}

}  // namespace Quillory
