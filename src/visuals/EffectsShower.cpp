/*
 * Shows pooled effects on a mob in answer to one remote call code, or when other code calls Show,
 * ShowTimed or Hide directly. A call's names are matched against knownEffects, and the matching
 * record's chosen dealer lends an object that ShowDealer starts and enters in three maps sharing
 * the record name as key. A record therefore has at most one showing at a time. Release and
 * HideAll take the entries out, stop the effect and give the object back. The maps hold raw dealer
 * pointers owned by knownEffects, so a dealer must outlive its showing.
 */
#include "visuals/EffectsShower.h"

#include <algorithm>

#include "core/singletons/CoroutineRunner.h"
#include "match/player/companions/BasePlayerEffect.h"
#include "match/room/SenderRules.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/realtime/RealtimeView.h"

namespace Quillory {

using Match::BasePlayerEffect;

namespace {
constexpr const char* kWho = "[EffectsShower]";
}

void EffectsShower::Register(Engine::ComponentRegistry& registry) {
    registry.Register<EffectsShower>("EffectsShower")
        .Reference("view", &EffectsShower::view)
        .Reference("effectsParent", &EffectsShower::effectsParent)
        .Setter("knownEffects", [](EffectsShower& c, const Engine::Json& j) {
            c.knownEffects.clear();
            for (const auto& e : j) {
                auto d = std::make_unique<Core::PoolItemDealer>();
                Core::from_json(e, *d);
                // Records that count as empty are dropped here, so a call that names one fails the
                // lookup.
                if (!d->IsEmpty()) c.knownEffects.push_back(std::move(d));
            }
        });
}

// An empty name is allowed and simply skipped, while a non-empty name without a match rejects the
// whole record. The dealer pointers in the result still belong to knownEffects.
std::optional<TranferEffectData> EffectsShower::RecordFromNames(const TranferEffectData::Names& names) const {
    auto find = [this](const std::string& name) -> Core::PoolItemDealer* {
        for (const auto& d : knownEffects)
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

bool EffectsShower::OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) {
    // False is returned only for other codes; a dropped or malformed call still counts as handled.
    if (code != static_cast<uint8_t>(Match::RealtimeRpcCode::VisualPlayerEffectRPC)) return false;
    try {
        if (view && !Match::SenderRules::FromOwner(*view, args)) {
            Match::SenderRules::LogDropped(kWho, code, args, "not from the mob's controlling client");
            return true;
        }
        // Everything is parsed and looked up before any effect changes, so a call that throws on
        // the way is logged with nothing shown or hidden.
        const auto names = TranferEffectData::ParseNames(args.String(0));
        if (!names) throw Realtime::RealtimeValueError("effect description is not a JSON object");
        const auto record = RecordFromNames(*names);
        if (!record) throw Realtime::RealtimeValueError("effect names unknown pool records");
        // The type of the second argument picks the action: true shows until hidden, false hides,
        // and a value of another type is read as seconds.
        if (args.Is(1, Realtime::ValueType::Bool)) {
            if (args.Bool(1)) {
                Show(*record);
            } else {
                Hide(*record);
            }
        } else {
            // 45 seconds become 30, and -2 becomes 0, which ShowTimed replaces with the effect's
            // own playTime.
            ShowTimed(*record, std::clamp(args.FiniteFloat(1), 0.0f, kMaxRemoteSeconds));
        }
    } catch (const Realtime::RealtimeValueError& e) {
        Match::SenderRules::LogDropped(kWho, code, args, e.what());
    }
    return true;
}

BasePlayerEffect* EffectsShower::ShowDealer(Core::PoolItemDealer& dealer) {
    // Checked before Take, so a repeated show borrows no second object. It also gets null back,
    // which keeps ShowTimed from starting another timer.
    if (effects_.count(dealer.recordName)) return nullptr;
    Engine::Transform* parent = effectsParent ? effectsParent.Get() : transform();
    Engine::GameObject* go = dealer.Take(parent);
    if (!go) return nullptr;
    auto* effect = go->GetComponent<BasePlayerEffect>();
    if (!effect) {
        Engine::Debug::LogError(std::string(kWho) + " the record '" + dealer.recordName + "' has no effect", this);
        dealer.Return(go);
        return nullptr;
    }
    go->transform()->SetLocalPosition(glm::vec3(0));
    go->SetActive(true);
    effect->Play();
    // Entries are written only once the effect plays, so the failures above leave nothing to undo
    // here.
    dealers_[dealer.recordName] = &dealer;
    effects_[dealer.recordName] = effect;
    shownSerial_[dealer.recordName] = ++nextSerial_;
    return effect;
}

bool EffectsShower::Show(const TranferEffectData& record) {
    Core::PoolItemDealer* dealer = record.ChooseDealer();
    return dealer && ShowDealer(*dealer);
}

void EffectsShower::Hide(const TranferEffectData& record) {
    Core::PoolItemDealer* dealer = record.ChooseDealer();
    if (dealer && effects_.count(dealer->recordName)) Release(dealer->recordName);
}

bool EffectsShower::ShowTimed(const TranferEffectData& record, float duration) {
    Core::PoolItemDealer* dealer = record.ChooseDealer();
    BasePlayerEffect* effect = dealer ? ShowDealer(*dealer) : nullptr;
    if (!effect) return false;
    // Read after ShowDealer, because playTime belongs to the effect on the object just taken.
    if (duration <= 0) duration = effect->playTime;
    Engine::Ref<EffectsShower> self(this);
    const std::string name = dealer->recordName;
    const uint64_t serial = shownSerial_[name];
    auto end = [self, name, serial] {
        if (EffectsShower* s = self.Get()) s->EndShowing(name, serial);
    };
    // When the runner returns false, a coroutine on this component does the same job. Both ways
    // end in EndShowing.
    if (!Core::CoroutineRunner::RunAfterDelay(duration, end)) StartCoroutine(EndAfter(duration, name, serial));
    return true;
}

Engine::Routine EffectsShower::EndAfter(float seconds, std::string name, uint64_t serial) {
    if (seconds <= 0) {
        co_await Engine::NextFrame{};
    } else {
        co_await Engine::WaitForSeconds(seconds);
    }
    EndShowing(name, serial);
}

void EffectsShower::EndShowing(const std::string& name, uint64_t serial) {
    // Suppose a record is shown as serial 1, hidden, then shown again as serial 2. The first timer
    // finds 2, or no entry if nothing is shown, and leaves the newer showing alone.
    auto it = shownSerial_.find(name);
    if (it != shownSerial_.end() && it->second == serial) Release(name);
}

void EffectsShower::Release(const std::string& recordName) {
    auto e = effects_.find(recordName);
    auto d = dealers_.find(recordName);
    BasePlayerEffect* effect = e != effects_.end() ? e->second.Get() : nullptr;
    Core::PoolItemDealer* dealer = d != dealers_.end() ? d->second : nullptr;
    // The entries go before Stop and Return run, so code reached from those calls already sees the
    // record as not shown. If the effect has been destroyed, only the entries are cleared.
    if (e != effects_.end()) effects_.erase(e);
    if (d != dealers_.end()) dealers_.erase(d);
    shownSerial_.erase(recordName);
    if (!effect) return;
    effect->Stop();
    if (dealer) dealer->Return(effect->gameObject());
}

void EffectsShower::HideAll() {
    // Working on moved-out maps keeps the loop valid even if a Stop or Return leads back into this
    // component.
    auto effects = std::move(effects_);
    auto dealers = std::move(dealers_);
    effects_.clear();
    dealers_.clear();
    shownSerial_.clear();
    for (auto& [name, ref] : effects) {
        BasePlayerEffect* effect = ref.Get();
        if (!effect) continue;
        effect->Stop();
        auto d = dealers.find(name);
        if (d != dealers.end() && d->second) d->second->Return(effect->gameObject());
    }
}

Match::BasePlayerEffect* EffectsShower::ShownEffect(const std::string& recordName) const {
    auto it = effects_.find(recordName);
    return it == effects_.end() ? nullptr : it->second.Get();
}

}  // namespace Quillory
