#pragma once
#include <cstdint>

#include "platform/engine/Event.h"

namespace Quillory {

// A typed stored value named by a key: read once with a default and cached, written back through
// the kind's save step, every write announced. The cache is dropped when the storage behind it was
// replaced as a whole (server data applied, progress cleared), so another account's value is never
// shown or written back.
template <class T, class TKey>
class ProgressValue {
public:
    ProgressValue(TKey key, T defaultValue) : key_(key), default_(std::move(defaultValue)) {}
    virtual ~ProgressValue() = default;

    // A failed read leaves the value not loaded; the next read tries again.
    const T& Value() {
        if (loaded_ && generation_ == StorageGeneration()) return cached_;
        const uint64_t generation = StorageGeneration();
        cached_ = Load();
        loaded_ = true;
        generation_ = generation;
        return cached_;
    }
    // Saves even an equal value again.
    void SetValue(T value) {
        cached_ = std::move(value);
        loaded_ = true;
        Save(cached_);
        generation_ = StorageGeneration();
        if (changed_.HasHandlers()) changed_.Raise();
    }
    void Reset() { SetValue(default_); }
    Engine::Event<>& Changed() { return changed_; }

    TKey Key() const { return key_; }
    const T& DefaultValue() const { return default_; }
    bool Loaded() const { return loaded_; }

protected:
    virtual T Load() = 0;
    virtual void Save(const T& value) = 0;
    // Grows when the storage is replaced as a whole; storages that never are answer 0.
    virtual uint64_t StorageGeneration() const { return 0; }

private:
    Engine::Event<> changed_;
    TKey key_;
    T default_;
    bool loaded_ = false;
    T cached_{};
    uint64_t generation_ = 0;
};

}  // namespace Quillory
