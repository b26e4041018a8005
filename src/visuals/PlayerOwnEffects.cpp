/*
 * Reads lists of pooled effects from JSON and hands them to the component that holds a character's
 * own effects. Registration installs a setter that runs the reader with the component's log tag
 * and replaces the whole list with the result.
 */
#include "visuals/PlayerOwnEffects.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"

namespace Quillory {

std::vector<PlayerEffectPoolItem> ReadPlayerEffectPoolItems(const Engine::Json& j, const char* tag) {
    std::vector<PlayerEffectPoolItem> out;
    if (!j.is_array()) {
        Engine::Debug::LogError(std::string(tag) + " the effects list is not a list");
        return out;
    }
    for (const auto& e : j) {
        // Each entry has its own try, so a bad one is logged and dropped while the rest load:
        // three entries with a broken second give two items, in order.
        try {
            PlayerEffectPoolItem item;
            const int32_t type = e.at("effetType").get<int32_t>();
            // Checked before the cast, so no number outside the enum's range, such as -1, becomes
            // an effect type.
            if (type < 0 || type > static_cast<int32_t>(Match::PlayerEffectType::HealParticleLoop))
                throw std::out_of_range("unknown effect type " + std::to_string(type));
            item.effetType = static_cast<Match::PlayerEffectType>(type);
            item.poolItemDealer = std::make_unique<Core::PoolItemDealer>();
            Core::from_json(e.at("poolItemDealer"), *item.poolItemDealer);
            out.push_back(std::move(item));
        } catch (const std::exception& ex) {
            Engine::Debug::LogError(std::string(tag) + " skipped an effect entry: " + ex.what());
        }
    }
    return out;
}

void PlayerSpecificEffects::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlayerSpecificEffects>("PlayerSpecificEffects")
        .Setter("listSpecificEffects", [](PlayerSpecificEffects& c, const Engine::Json& j) {
            c.listSpecificEffects = ReadPlayerEffectPoolItems(j, "[PlayerSpecificEffects]");
        });
}

}  // namespace Quillory
