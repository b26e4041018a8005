/*
 * Keeps instances of templates by record name, hands out free ones and takes them back. Awake
 * loads the record tables, which map names to template paths, and Start then prepares the queued
 * dealers and the serialised elements. PrepareRecord must have seen a name before Take can create
 * more of it, since only it fills the template table. Returned instances are switched off and
 * moved under a storage parent chosen by pool type. The current manager and the queue live in the
 * world's statics, so dealers can exist before a manager does.
 */
#include "core/pools/PoolManager.h"

#include <algorithm>

#include "core/pools/PoolAutoReturn.h"
#include "core/pools/PoolItemDealer.h"
#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Core {

namespace {
// The group's number indexes the per-group arrays; a negative one turns into a huge index and
// fails the range checks.
size_t Slot(PoolRecordGroup g) { return static_cast<size_t>(g); }
}  // namespace

PoolManager::Statics& PoolManager::S() { return Engine::World::Current().Statics<PoolManager>(); }

PoolManager* PoolManager::Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Statics<PoolManager>().Instance.Get() : nullptr;
}

Engine::Event<>& PoolManager::PrepareRequested() { return S().PrepareRequested; }

PoolManager::Statics* PoolManager::FindStatics(Engine::World* world) {
    return world ? world->Find<Statics>() : nullptr;
}

void PoolManager::SetParentForObjects(Engine::Transform* parent) {
    // The flag remembers that a parent was chosen, even a null one, so StorageParent stops falling
    // back to the manager's own transform.
    parentForObjects = parent;
    parentForObjectsSet_ = true;
}

void PoolManager::SetParentForUIObjects(Engine::Transform* parent) {
    parentForUIObjects = parent;
    parentForUIObjectsSet_ = true;
}

Engine::Transform* PoolManager::StorageParent(PoolType poolType) const {
    const bool ui = poolType == PoolType::UI;
    const auto& ref = ui ? parentForUIObjects : parentForObjects;
    // A chosen parent is returned even when it has been destroyed, which gives null. Only an unset
    // one falls back to this transform.
    if (ui ? parentForUIObjectsSet_ : parentForObjectsSet_) return ref.Get();
    return ref ? ref.Get() : transform();
}

void PoolManager::Awake() {
    preparedThisFrame = false;
    items_.clear();
    auto& st = S();
    for (const auto& [group, path] : poolTypesPathes) {
        // The table is kept in the statics, so a later manager in the same world reuses it. A
        // failed load leaves the entry null and is tried again by the next manager.
        auto& cached = st.records[static_cast<int32_t>(group)];
        if (!cached) {
            if (auto loaded = world()->resources().Load<PoolManagerRecords>(std::string(path))) {
                cached = std::make_shared<PoolManagerRecords>(*loaded);
            }
        }
        records_[Slot(group)] = cached;
        templates_[Slot(group)].clear();
    }
    // Template references are resolved before the manager wakes.
    if (parentForObjects) parentForObjectsSet_ = true;
    if (parentForUIObjects) parentForUIObjectsSet_ = true;
    // From here on dealers prepare directly instead of joining the queue.
    st.Instance = this;
}

void PoolManager::Start() {
    auto& pending = S().pendingDealers;
    // A dealer destroyed meanwhile has taken itself out of the list.
    while (!pending.empty()) {
        PoolItemDealer* d = pending.front();
        // Removed before the work, so the loop does not rely on the list staying unchanged while
        // instances are made.
        pending.erase(pending.begin());
        PrepareRecord(d->poolType, d->poolRecordGroup, d->recordName, PoolItemDealer::PreparedCount(d->countToPrepare),
                      d->needPreactivateObject);
    }
    // Walks a copy, because creating instances may run code that changes poolItems. Unlike a
    // dealer's count, an element's count is used whole: 4 here makes 4 instances, 4 in a dealer
    // makes 2.
    const auto elements = poolItems;
    for (const auto& e : elements) {
        PrepareRecord(e.poolType, e.poolRecordGroup, e.recordName, e.countToPrepare, e.needPreactivateObject);
    }
}

void PoolManager::OnDestroy() {
    Statics* st = FindStatics(world());
    if (!st) return;
    // A newer manager that has already taken the slot keeps it.
    if (st->Instance == this || !st->Instance) st->Instance.Reset();
    st->pendingDealers.clear();
    for (auto& r : records_) r.reset();
    for (auto& t : templates_) t.clear();
    items_.clear();
}

// Looks the template up on the first request for a name, then adds the given number of instances
// to those already there. Two dealers of one record with counts 3 and 5 therefore prepare 2 + 3 =
// 5.
void PoolManager::PrepareRecord(PoolType poolType, PoolRecordGroup group, const std::string& recordName,
                                int32_t count, bool preactivate) {
    // Tells a running PreparePass that something was prepared, so it goes on for another round.
    preparedThisFrame = false;
    const size_t slot = Slot(group);
    if (slot >= templates_.size()) return;
    auto& table = templates_[slot];
    if (table.find(recordName) == table.end()) {
        std::shared_ptr<const Engine::Template> tmpl;
        std::optional<std::string> path;
        if (records_[slot]) path = records_[slot]->GetTemplatePath(recordName);
        if (path && !path->empty()) tmpl = world()->resources().LoadTemplate(*path);
        table[recordName] = tmpl;  // remembered also when missing
    }
    // Without the runner nothing would switch the instances off again, so they stay inactive.
    const bool canPreactivate = preactivate && CoroutineRunner::Instance();
    for (int32_t i = 0; i < count; ++i) {
        Engine::GameObject* go = CreateInstance(group, recordName, StorageParent(poolType));
        if (!go || !canPreactivate) continue;
        // Active until the next frame, so its components can wake now and not at the first use.
        go->SetActive(true);
        Engine::Ref<Engine::GameObject> ref(go);
        Engine::Ref<PoolManager> self(this);
        CoroutineRunner::EnqueueNextFrame([ref, self, recordName] {
            // A caller that took it meanwhile owns its active state.
            if (ref && self && self->IsFree(recordName, ref.Get())) ref->SetActive(false);
        });
    }
}

Engine::GameObject* PoolManager::CreateInstance(PoolRecordGroup group, const std::string& recordName,
                                                Engine::Transform* parent) {
    const size_t slot = Slot(group);
    if (slot >= templates_.size()) return nullptr;
    auto& table = templates_[slot];
    auto it = table.find(recordName);
    // A name that was never prepared ends silently; one whose template is missing is logged below.
    if (it == table.end()) return nullptr;
    if (!it->second) {
        Engine::Debug::LogError("ALRAM! There is no " + recordName + " in " + ToString(group) + " pool!!!");
        return nullptr;
    }
    Engine::GameObject* go = world()->resources().Instantiate(*it->second, parent);
    if (!go) return nullptr;
    go->transform()->SetLocalPosition(glm::vec3(0.0f));
    go->SetActive(false);
    go->SetName(recordName);
    // Listed as free; Take marks it as used. The key is the name alone, so equal names in
    // different groups share one list.
    items_[recordName].push_back(PooledItem{go, true});
    return go;
}

Engine::GameObject* PoolManager::Take(PoolRecordGroup group, const std::string& recordName,
                                      Engine::Transform* parent) {
    Engine::GameObject* go = nullptr;
    PooledItem* item = nullptr;
    if (auto it = items_.find(recordName); it != items_.end()) {
        auto& list = it->second;
        // Instances destroyed from outside are dropped rather than handed out.
        list.erase(std::remove_if(list.begin(), list.end(), [](const PooledItem& p) { return !p.go; }), list.end());
        for (auto& p : list) {
            // The first free instance in order of creation wins. The group plays no part unless a
            // new one must be made.
            if (p.isFree) {
                item = &p;
                break;
            }
        }
    }
    if (!item) {
        Engine::GameObject* created = CreateInstance(group, recordName, parent);
        if (!created) return nullptr;
        // Looked up again, because CreateInstance may have added the entry or moved the list's
        // storage.
        auto& list = items_[recordName];
        // Searched from the end, where the new instance was appended.
        auto found = std::find_if(list.rbegin(), list.rend(), [created](const PooledItem& p) { return p.go == created; });
        if (found == list.rend()) return nullptr;
        item = &*found;
    }
    go = item->go.Get();
    // Marked as used before it is moved, which also keeps the delayed switch-off in PrepareRecord
    // away from it.
    item->isFree = false;
    // The instance is not switched on here; that is left to the caller, as in PlayEffect.
    go->transform()->SetParent(parent, true);
    go->transform()->SetLocalScale(glm::vec3(1.0f));
    return go;
}

void PoolManager::ReturnToPool(PoolType poolType, const std::string& recordName, Engine::GameObject* instance) {
    if (!instance) return;
    auto it = items_.find(recordName);
    if (it == items_.end()) return;
    auto found = std::find_if(it->second.begin(), it->second.end(),
                              [instance](const PooledItem& p) { return p.go == instance; });
    // An instance unknown under this name, or returned already, is left alone, so a manual return
    // followed by a delayed one acts once.
    if (found == it->second.end() || found->isFree) return;
    // Set before switching off, so a further return triggered by that stops at the check above.
    found->isFree = true;
    instance->SetActive(false);
    const bool configured = poolType == PoolType::UI ? parentForUIObjectsSet_ : parentForObjectsSet_;
    Engine::Transform* storage = StorageParent(poolType);
    // A storage parent that was destroyed leaves the instance where it is.
    if (storage || !configured) instance->transform()->SetParent(storage, true);
    instance->transform()->SetLocalPosition(glm::vec3(0.0f));
    instance->transform()->SetLocalScale(glm::vec3(1.0f));
}

void PoolManager::ReturnToPool(const std::string& recordName, Engine::GameObject* instance) {
    // The pool type comes from the serialised elements, so a record known only through a dealer is
    // ignored here.
    if (const PoolElement* e = FindElement(recordName)) ReturnToPool(e->poolType, recordName, instance);
}

namespace {
Engine::Routine DelayedReturn(PoolType poolType, std::string recordName, Engine::Ref<Engine::GameObject> instance,
                              float delay) {
    co_await CoroutineRunner::GetWait(delay);
    // The manager is looked up after the wait, as it may have changed. An instance destroyed
    // meanwhile arrives as null and is ignored.
    if (PoolManager* m = PoolManager::Instance()) m->ReturnToPool(poolType, recordName, instance.Get());
}
}  // namespace

Engine::RoutineHandle PoolManager::ReturnDelayed(const PoolItemDealer& dealer, Engine::GameObject* instance,
                                                 float delay) {
    // The dealer's target is copied: the routine may outlive the object that holds the dealer.
    return StartCoroutine(DelayedReturn(dealer.poolType, dealer.recordName, instance, delay));
}

// Raises the event once per frame until a round prepares nothing. If round one prepares a record,
// PrepareRecord clears the flag and round two follows; if that prepares nothing, the flag stays
// set and the loop ends a frame later.
Engine::Routine PoolManager::PreparePass() {
    while (!preparedThisFrame) {
        // Set before the event, because the handlers are what clears it.
        preparedThisFrame = true;
        S().PrepareRequested.Raise();
        co_await Engine::NextFrame{};
    }
}

void PoolManager::Prepare() {
    // The old pass is stopped first, so two passes never raise the event side by side.
    if (preparePass_.IsRunning()) StopCoroutine(preparePass_);
    preparePass_ = StartCoroutine(PreparePass());
}

void PoolManager::WalkItems() {
    size_t seen = 0;
    for (const auto& [recordName, list] : items_) seen += list.size();
    (void)seen;
}

bool PoolManager::IsBelowFirstThreshold(PoolRecordGroup group, const std::string& recordName) {
    const size_t slot = Slot(group);
    // Without a record table there is no threshold to reach, so the answer is true.
    if (slot >= records_.size() || !records_[slot]) return true;
    // Used and free instances both count: with a threshold of 5, four instances give true and five
    // give false.
    return static_cast<int64_t>(InstanceCount(recordName)) < records_[slot]->GetFirstThreshold(recordName);
}

size_t PoolManager::InstanceCount(const std::string& recordName) const {
    auto it = items_.find(recordName);
    // Includes destroyed instances until the next Take drops them, so it can exceed what FreeCount
    // sees.
    return it == items_.end() ? 0 : it->second.size();
}

size_t PoolManager::FreeCount(const std::string& recordName) const {
    auto it = items_.find(recordName);
    if (it == items_.end()) return 0;
    return static_cast<size_t>(
        std::count_if(it->second.begin(), it->second.end(), [](const PooledItem& p) { return p.isFree && p.go; }));
}

bool PoolManager::IsFree(const std::string& recordName, const Engine::GameObject* instance) const {
    auto it = items_.find(recordName);
    if (it == items_.end()) return false;
    for (const auto& p : it->second) {
        if (p.go == instance) return p.isFree;
    }
    // An unknown instance counts as not free, so the delayed switch-off leaves it alone.
    return false;
}

const PoolManager::PoolElement* PoolManager::FindElement(const std::string& recordName) const {
    for (const auto& e : poolItems) {
        // The first match wins, and the pointer holds only while poolItems is unchanged.
        if (e.recordName == recordName) return &e;
    }
    return nullptr;
}

void from_json(const Engine::Json& j, PoolManager::PoolElement& e) {
    // Starts from defaults, so absent keys do not keep old values, unlike reading into a dealer.
    e = PoolManager::PoolElement();
    if (auto it = j.find("poolType"); it != j.end()) e.poolType = it->get<PoolType>();
    if (auto it = j.find("poolRecordGroup"); it != j.end()) e.poolRecordGroup = it->get<PoolRecordGroup>();
    e.recordName = j.value("recordName", std::string());
    e.countToPrepare = j.value("countToPrepare", int32_t{0});
    e.needPreactivateObject = j.value("needPreactivateObject", false);
}

}  // namespace Core
