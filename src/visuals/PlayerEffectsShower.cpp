/*
 * Shows pooled effects on a player, at most one for each record name, and gives them back to their
 * pools. Init copies the configured dealers and indexes them by effect type; Show, ShowEffect and
 * Hide turn a type into a record and pass it to the record methods. ShowDealer starts the object
 * and files it in three maps under its record name, and Release or HideAll undoes this. Init must
 * run before effects can be shown by type, and the player's Notified event hides everything.
 */
#include "visuals/PlayerEffectsShower.h"

#include "core/pools/PoolManager.h"
#include "core/singletons/CoroutineRunner.h"
#include "match/player/companions/BasePlayerEffect.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "visuals/PlayerOwnEffects.h"

namespace Quillory {

using Match::BasePlayerEffect;
using Match::PlayerEffectType;

namespace {

// Copies field by field, so a setting added to the dealer has to be added here too or the copies
// lack it.
std::unique_ptr<Core::PoolItemDealer> CopyDealer(const Core::PoolItemDealer& d) {
    auto c = std::make_unique<Core::PoolItemDealer>();
    c->needPrepare = d.needPrepare;
    c->needPreactivateObject = d.needPreactivateObject;
    c->poolType = d.poolType;
    c->poolRecordGroup = d.poolRecordGroup;
    c->recordName = d.recordName;
    c->countToPrepare = d.countToPrepare;
    return c;
}

}  // namespace

// Waits at least until the next frame, so the action does not run inside the call that started the
// routine.
Engine::Routine PlayerEffectsShower::AfterDelay(float seconds, std::function<void()> action) {
    if (seconds <= 0) {
        co_await Engine::NextFrame{};
    } else {
        co_await Engine::WaitForSeconds(seconds);
    }
    action();
}

void PlayerEffectsShower::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlayerEffectsShower>("PlayerEffectsShower")
        .Setter("listPoolEffects",
                [](PlayerEffectsShower& c, const Engine::Json& j) {
                    c.listPoolEffects = ReadPlayerEffectPoolItems(j, "[PlayerEffectsShower]");
                })
        .Reference("effectsParent", &PlayerEffectsShower::effectsParent);
}

void PlayerEffectsShower::Unsubscribe() {
    if (Match::PlayerBaseEntity* p = player_.Get()) p->Notified.Remove(Engine::EventKey::Of(this));
}

void PlayerEffectsShower::Init(PlayerSpecificEffects* specific, Match::PlayerBaseEntity* player) {
    // Must come before dealers_ is cleared: shownDealers_ holds plain pointers to those dealers,
    // and returning the shown effects uses them.
    HideAll();
    Unsubscribe();
    player_ = player;
    dealersByType_.fill(nullptr);
    otherTypes_.clear();
    dealers_.clear();
    if (player) player->Notified.Add(Engine::EventKey::Of(this), [this] { HideAll(); }).Detach();
    auto add = [this](const PlayerEffectPoolItem& item) {
        // The first dealer of a type wins.
        if (!item.poolItemDealer || DealerOf(item.effetType)) return;
        // The dealer sits on the heap, so the pointers kept below stay valid while dealers_ grows.
        dealers_.push_back(CopyDealer(*item.poolItemDealer));
        if (const auto slot = TypeSlot(item.effetType)) {
            dealersByType_[*slot] = dealers_.back().get();
        } else {
            otherTypes_.emplace_back(item.effetType, dealers_.back().get());
        }
    };
    // Specific effects go in first, so they override the general list for the same type.
    if (specific)
        for (const auto& item : specific->listSpecificEffects) add(item);
    for (const auto& item : listPoolEffects) add(item);
}

Core::PoolItemDealer* PlayerEffectsShower::DealerOf(PlayerEffectType type) const {
    if (const auto slot = TypeSlot(type)) return dealersByType_[*slot];
    for (const auto& [t, d] : otherTypes_)
        if (t == type) return d;
    return nullptr;
}

// Gives no slot for values below 0 or from kTypeSlots up, which DealerOf looks up in otherTypes_
// instead. The signed comparison catches negatives before the cast to size_t would make them huge.
std::optional<size_t> PlayerEffectsShower::TypeSlot(PlayerEffectType type) {
    const auto i = static_cast<int64_t>(type);
    if (i < 0 || i >= static_cast<int64_t>(kTypeSlots)) return std::nullopt;
    return static_cast<size_t>(i);
}

TranferEffectData PlayerEffectsShower::RecordOf(PlayerEffectType type) const {
    TranferEffectData r;
    r.poolItemDealer = DealerOf(type);
    return r;
}

bool PlayerEffectsShower::Show(PlayerEffectType type, float duration) {
    if (!DealerOf(type)) return false;
    ShowTimed(RecordOf(type), duration);
    return true;
}

bool PlayerEffectsShower::ShowEffect(PlayerEffectType type) {
    if (!DealerOf(type)) return false;
    ShowRecord(RecordOf(type));
    return true;
}

bool PlayerEffectsShower::Hide(PlayerEffectType type) {
    if (!DealerOf(type)) return false;
    HideRecord(RecordOf(type));
    return true;
}

// Null means nothing new was started: the record is already shown, the pool gave no object, or the
// object has no effect component, in which case it goes straight back.
BasePlayerEffect* PlayerEffectsShower::ShowDealer(Core::PoolItemDealer& dealer) {
    if (shownEffects_.count(dealer.recordName)) return nullptr;
    Engine::Transform* parent = effectsParent ? effectsParent.Get() : transform();
    Engine::GameObject* go = dealer.Take(parent);
    if (!go) return nullptr;
    auto* effect = go->GetComponent<BasePlayerEffect>();
    if (!effect) {
        Engine::Debug::LogError("[PlayerEffectsShower] the record '" + dealer.recordName + "' has no player effect", this);
        dealer.Return(go);
        return nullptr;
    }
    go->transform()->SetLocalPosition(glm::vec3(0));
    go->SetActive(true);
    // An effect may read its owner in Play, as ParticlePlayerVariantEffect does, so entity is set
    // first.
    effect->entity = player_;
    effect->Play();
    shownDealers_[dealer.recordName] = &dealer;
    shownEffects_[dealer.recordName] = effect;
    shownSerial_[dealer.recordName] = ++nextSerial_;
    return effect;
}

bool PlayerEffectsShower::ShowRecord(const TranferEffectData& record) {
    Core::PoolItemDealer* dealer = record.ChooseDealer();
    return dealer && ShowDealer(*dealer) != nullptr;
}

// Returns false when the record is already shown, so a repeated call does not lengthen the running
// time.
bool PlayerEffectsShower::ShowTimed(const TranferEffectData& record, float duration) {
    Core::PoolItemDealer* dealer = record.ChooseDealer();
    BasePlayerEffect* effect = dealer ? ShowDealer(*dealer) : nullptr;
    if (!effect) return false;
    // Read after Play, which may have set playTime from the particles.
    if (duration <= 0) duration = effect->playTime;
    Engine::Ref<PlayerEffectsShower> self(this);
    const std::string name = dealer->recordName;
    const uint64_t serial = shownSerial_[name];
    auto end = [self, name, serial] {
        PlayerEffectsShower* s = self.Get();
        if (!s) return;
        auto it = s->shownSerial_.find(name);
        // Only the showing that started this timer may be ended by it. If serial 1, shown for 5
        // seconds, is hidden after 2 and shown again as serial 2, the first timer finds 2 and
        // leaves the new showing alone.
        if (it == s->shownSerial_.end() || it->second != serial) return;
        s->Release(name);
    };
    // The shared runner keeps the timer running while this object is switched off.
    if (!Core::CoroutineRunner::RunAfterDelay(duration, end)) StartCoroutine(AfterDelay(duration, end));
    return true;
}

void PlayerEffectsShower::HideRecord(const TranferEffectData& record) {
    Core::PoolItemDealer* dealer = record.ChooseDealer();
    if (dealer && shownEffects_.count(dealer->recordName)) Release(dealer->recordName);
}

// The entries are erased before Stop and Return run, so a call coming back in from there finds the
// record no longer shown. An effect already destroyed is just forgotten.
void PlayerEffectsShower::Release(const std::string& recordName) {
    auto e = shownEffects_.find(recordName);
    auto d = shownDealers_.find(recordName);
    BasePlayerEffect* effect = e != shownEffects_.end() ? e->second.Get() : nullptr;
    Core::PoolItemDealer* dealer = d != shownDealers_.end() ? d->second : nullptr;
    if (e != shownEffects_.end()) shownEffects_.erase(e);
    if (d != shownDealers_.end()) shownDealers_.erase(d);
    shownSerial_.erase(recordName);
    if (!effect) return;
    effect->Stop();
    if (dealer) dealer->Return(effect->gameObject());
}

void PlayerEffectsShower::HideAll() {
    // The loop works on local maps, so an effect shown or released from within Stop can't disturb
    // the iteration.
    auto effects = std::move(shownEffects_);
    auto dealers = std::move(shownDealers_);
    shownEffects_.clear();
    shownDealers_.clear();
    shownSerial_.clear();
    for (auto& [name, ref] : effects) {
        BasePlayerEffect* effect = ref.Get();
        if (!effect) continue;
        effect->Stop();
        auto d = dealers.find(name);
        if (d != dealers.end() && d->second) d->second->Return(effect->gameObject());
    }
}

bool PlayerEffectsShower::IsConfiguredRecord(const std::string& recordName) const {
    for (const auto& d : dealers_)
        if (d->recordName == recordName) return true;
    return false;
}

// Looks dealers up by record name among the configured ones. An empty name is skipped, but one
// unknown name rejects the whole record, so no half-filled one comes out.
std::optional<TranferEffectData> PlayerEffectsShower::RecordFromNames(const TranferEffectData::Names& names) const {
    auto find = [this](const std::string& name) -> Core::PoolItemDealer* {
        for (const auto& d : dealers_)
            if (d->recordName == name) return d.get();
        return nullptr;
    };
    TranferEffectData r;
    r.dotDealerId = names.dotDealerId;
    if (!names.poolItemDealer.empty() && !(r.poolItemDealer = find(names.poolItemDealer))) return std::nullopt;
    if (!names.poolItemDealerEnemy.empty() && !(r.poolItemDealerEnemy = find(names.poolItemDealerEnemy)))
        return std::nullopt;
    return r;
}

BasePlayerEffect* PlayerEffectsShower::ShownEffect(const std::string& recordName) const {
    auto it = shownEffects_.find(recordName);
    return it == shownEffects_.end() ? nullptr : it->second.Get();
}

// Effects go back to their pools while dealers_ still exists; the player's handler is then removed
// because it captures this.
void PlayerEffectsShower::OnDestroy() {
    HideAll();
    Unsubscribe();
}

}  // namespace Quillory
