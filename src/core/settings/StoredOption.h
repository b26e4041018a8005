#pragma once
#include <string>
#include <utility>

#include "core/settings/IStoredOption.h"

namespace Core {

// Presents any stored value with Key/DefaultValue/Value/SetValue as an option; the storage layer
// instantiates it with its own types, so this layer never includes them.
template <class Stored, class T>
class StoredOption final : public IStoredOption<T> {
public:
    template <class... Args>
    explicit StoredOption(Args&&... args) : stored_(std::forward<Args>(args)...) {}
    const std::string& Key() const override { return stored_.Key(); }
    const T& DefaultValue() const override { return stored_.DefaultValue(); }
    const T& Value() override { return stored_.Value(); }
    void SetValue(T value) override { stored_.SetValue(std::move(value)); }
    void Reload() override { stored_.Reload(); }
    Stored& stored() { return stored_; }

private:
    Stored stored_;
};

}  // namespace Core
