/*
 * Keeps a set of player ids in memory, mirrored in the local store. Ids() reads the stored list on
 * first use in a world and then serves that set to every method. Add writes the whole list back
 * each time, while Remove writes only when the id was present.
 */
#include "progress/slots/base/SelfClearedProgress.h"

#include "net/storage/PrefsStorage.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/World.h"

namespace Quillory {

std::set<std::string>& SelfClearedProgress::Ids() {
    auto& s = Engine::World::Current().Statics<SelfClearedProgress>();
    if (!s.ids) {
        s.ids.emplace();
        const Engine::Json stored =
            Engine::JsonText::Parse(PrefsStorage::Instance().GetStringOrDefault(kIdsKey, "[]"), nullptr, false);
        // Malformed text parses to a discarded value, which is not an array, so the set stays
        // empty; in ["a", 5] only "a" is taken.
        if (stored.is_array()) {
            for (const auto& e : stored) {
                if (e.is_string()) s.ids->insert(e.get<std::string>());
            }
        }
    }
    return *s.ids;
}

void SelfClearedProgress::Store() {
    Engine::Json list = Engine::Json::array();
    for (const auto& id : Ids()) list.push_back(id);
    PrefsStorage::Instance().SetString(kIdsKey, list.dump(-1, ' ', false, Engine::Json::error_handler_t::replace));
}

void SelfClearedProgress::Add(const std::string& playerId) {
    Ids().insert(playerId);
    Store();
}

void SelfClearedProgress::Remove(const std::string& playerId) {
    if (Ids().erase(playerId) > 0) Store();
}

bool SelfClearedProgress::Contains(const std::string& playerId) { return Ids().count(playerId) > 0; }

}  // namespace Quillory
