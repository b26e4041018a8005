/*
 * Keeps its copies in `items`, while `taken` records by instance id which of them are out. Take
 * first swaps copies destroyed from outside for new ones, then hands out a free copy or makes one
 * more when none is free, so the pool grows on demand. Return hides a copy and moves it back under
 * the pool's parent. takenCount must equal the number of true entries in `taken`, because Take
 * compares it with items.size() to choose between searching and growing.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/World.h"

namespace Core {

// A self-contained pool of copies of one template under one parent; T is the component handed out.
template <class T>
class RuntimePool {
public:
    RuntimePool(Engine::Transform* parent, std::shared_ptr<const Engine::Template> prefab, int32_t initialCount)
        : parent_(parent), template_(std::move(prefab)) {
        // Zero, one or a negative count still gives one copy.
        const int32_t count = initialCount >= 2 ? initialCount : 1;
        for (int32_t i = 0; i < count; ++i) {
            // Copies keep the template's active state.
            if (T* item = Instantiate()) Append(item);
        }
    }

    T* Take(Engine::Transform* parent, bool stayInactive) {
        ReplaceDestroyed();
        T* result = nullptr;
        if (takenCount == static_cast<int32_t>(items.size())) {
            result = Instantiate();
            if (result) {
                // A new copy has the template's active state, so it is hidden first to make
                // stayInactive hold for it too.
                result->gameObject()->SetActive(false);
                Append(result);
                lastIndex = static_cast<int32_t>(items.size()) - 1;
            }
        } else {
            const int32_t n = static_cast<int32_t>(items.size());
            for (int32_t step = 1; step <= n; ++step) {
                // The search goes round, starting after the last copy handed out: with n = 3 and
                // lastIndex = 2 it tries 0, 1, 2. The most recently used copy is therefore tried
                // last.
                const int32_t i = (lastIndex + step) % n;
                if (!taken[items[i].id]) {
                    result = items[i].ref.Get();
                    lastIndex = i;
                    break;
                }
            }
        }
        // Nothing is marked as taken before this check, so a failed Take leaves takenCount as it
        // was.
        if (!result || !Engine::IsAlive(result->gameObject())) {
            Engine::Debug::LogError("Some shit happens! Taken pool item == NULL!");
            return result;
        }
        taken[result->GetInstanceID()] = true;
        ++takenCount;
        Engine::Transform* t = result->transform();
        t->SetParent(parent, false);
        t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        t->SetLocalPosition(glm::vec3(0.0f));
        t->SetLocalScale(glm::vec3(1.0f));
        if (!stayInactive) result->gameObject()->SetActive(true);
        return result;
    }

    void Return(T* item) {
        if (!item) return;
        auto it = taken.find(item->GetInstanceID());
        // An id that is not in `taken` does not belong to this pool, and the item is left
        // untouched.
        if (it == taken.end()) return;
        if (item->IsDestroyRequested() || item->gameObject()->IsDestroyRequested()) {
            // Read before Remove, which erases the map entry that `it` points to.
            const bool wasTaken = it->second;
            Remove(item->GetInstanceID());
            if (wasTaken) --takenCount;
            Engine::Debug::LogError("Trying to return item not from this pool!");
            return;
        }
        // An item that is already free is left alone, so the count never drifts.
        if (!it->second) return;
        item->gameObject()->SetActive(false);
        item->transform()->SetParent(parent_.Get(), true);
        it->second = false;
        --takenCount;
    }

    size_t Count() const { return items.size(); }
    int32_t TakenCount() const { return takenCount; }
    T* At(size_t i) const { return i < items.size() ? items[i].ref.Get() : nullptr; }

private:
    struct Item {
        Engine::Ref<T> ref;
        // Kept beside the ref because a destroyed copy can no longer be asked for its id.
        int64_t id;
    };

    T* Instantiate() {
        if (!template_) return nullptr;
        Engine::GameObject* go =
            Engine::World::Current().resources().Instantiate(*template_, parent_.Get());
        if (!go) return nullptr;
        T* item = go->GetComponent<T>();
        if (!item) {
            Engine::Debug::LogError("[RuntimePool] template '" + template_->path + "' has no " +
                                    Engine::FullTypeName<T>());
            Engine::World::Current().Destroy(go);
        }
        return item;
    }

    void Append(T* item) {
        items.push_back(Item{item, item->GetInstanceID()});
        taken[item->GetInstanceID()] = false;
    }

    void Remove(int64_t id) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].id != id) continue;
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            // Moves the index along with the erased slot so the round goes on in order: removing
            // slot 1 while lastIndex is 3 makes it 2, still the same copy.
            if (static_cast<int32_t>(i) <= lastIndex && lastIndex > 0) --lastIndex;
            break;
        }
        taken.erase(id);
    }

    // Copies destroyed from outside are replaced in place by fresh free copies.
    void ReplaceDestroyed() {
        for (auto& slot : items) {
            if (slot.ref) continue;
            // The id is erased next, so Return could no longer count this copy down.
            if (taken[slot.id]) --takenCount;
            taken.erase(slot.id);
            T* fresh = Instantiate();
            if (fresh) fresh->gameObject()->SetActive(false);
            // If no copy could be made, id 0 marks the empty slot until the loop below drops it.
            slot = Item{fresh, fresh ? fresh->GetInstanceID() : 0};
            if (fresh) taken[slot.id] = false;
        }
        // A template that can no longer be copied leaves no empty slots behind.
        for (size_t i = items.size(); i-- > 0;) {
            if (!items[i].ref) Remove(items[i].id);
        }
    }

    Engine::Ref<Engine::Transform> parent_;
    std::vector<Item> items;
    std::unordered_map<int64_t, bool> taken;
    int32_t lastIndex = 0;
    int32_t takenCount = 0;
    std::shared_ptr<const Engine::Template> template_;
};

}  // namespace Core
