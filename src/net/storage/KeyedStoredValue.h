#pragma once
#include <utility>

#include "platform/engine/Event.h"

namespace Quillory {

// The base of the device-store values: a keyed value loaded on first read, cached, and written
// through on every change. The keyed value of player progress has the same shape, but progress
// sits above this library, so the device-store values have a base of their own.
template <class T, class TKey>
class KeyedStoredValue {
public:
    KeyedStoredValue(TKey key, T defaultValue) : key_(std::move(key)), default_(std::move(defaultValue)) {}
    virtual ~KeyedStoredValue() = default;

    const TKey& Key() const { return key_; }
    const T& DefaultValue() const { return default_; }
    bool IsLoaded() const { return loaded_; }

    const T& Value() {
        if (!loaded_) {
            value_ = Load();
            loaded_ = true;
        }
        return value_;
    }
    void SetValue(T value) {
        value_ = std::move(value);
        loaded_ = true;
        Save(value_);
        changed.Raise();
    }
    void ResetToDefault() { SetValue(default_); }
    // The next read loads from the store again.
    void Reload() { loaded_ = false; }

    // Raised after every write, once the store has it.
    Engine::Event<> changed;

protected:
    virtual T Load() = 0;
    virtual void Save(const T& value) = 0;

private:
    TKey key_;
    T default_;
    T value_{};
    bool loaded_ = false;
};

}  // namespace Quillory
