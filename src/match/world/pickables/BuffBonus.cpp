/*
 * Gives a buff to the player who collects the item. ReadBuff fills the record from the template's
 * "buff" entry. On collection the base Collect first calls ApplyToLocalCollector, on the
 * collector's own client, and then OnPicked, on each client where Collect runs.
 */
#include "match/world/pickables/BuffBonus.h"

#include "abilities/BuffsManager.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/world/pickables/PickableItemFields.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace Quillory::Match {

namespace {
// The buff record as a template gives it; the manager writes its start time and active flag.
void ReadBuff(Abilities::Buff& b, const Engine::Json& j) {
    if (!j.is_object()) {
        Engine::Debug::LogError("[BuffBonus] buff is not a record: ignored");
        return;
    }
    const int32_t type = j.value("buffType", 0);
    // The record is refused before the first write, so the buff keeps its former values; the
    // highest accepted type is RotationSpeed.
    if (type < 0 || type > static_cast<int32_t>(Abilities::BuffType::RotationSpeed)) {
        Engine::Debug::LogError("[BuffBonus] unknown buff type " + std::to_string(type) + ": ignored");
        return;
    }
    b.buffType = static_cast<Abilities::BuffType>(type);
    // A key the template leaves out keeps the record's present value, while a missing buffType
    // above counts as 0.
    b.buffID = j.value("buffID", b.buffID);
    b.multiplier = j.value("multiplier", b.multiplier);
    b.allowStackingSelf = j.value("allowStackingSelf", b.allowStackingSelf);
    b.isTemporary = j.value("isTemporary", b.isTemporary);
    b.actionTime = j.value("actionTime", b.actionTime);
    b.indexTag = j.value("indexTag", b.indexTag);
}
}  // namespace

void BuffBonus::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<BuffBonus>("BuffBonus");
    BindPickableItemFields(b);
    b.Setter("buff", [](BuffBonus& c, const Engine::Json& j) { ReadBuff(c.buff, j); });
}

void BuffBonus::ApplyToLocalCollector(PlayerBaseEntity& player) {
    Abilities::BuffsManager::Of(*world()).ApplyBuff(&player, buff);
    player.RaiseBuffNotified(buff.buffType);
}

void BuffBonus::OnPicked(PlayerBaseEntity& player) {
    PickableItem::OnPicked(player);
    // Buffs of another type show no effect here; for DamagePack the trail is given the buff's
    // actionTime.
    if (buff.buffType != Abilities::BuffType::DamagePack) return;
    player.ShowEffect(PlayerEffectType::DamageUp, 0);
    player.ShowEffect(PlayerEffectType::DamageUpTrail, buff.actionTime);
}

}  // namespace Quillory::Match
