#pragma once
#include <string>

#include "net/storage/PrefsStorage.h"
#include "net/storage/StoragerCachedPropertyBase.h"

namespace Quillory {

class StoragerStringCachedProperty : public StoragerCachedPropertyBase<std::string> {
public:
    using StoragerCachedPropertyBase::StoragerCachedPropertyBase;

protected:
    std::string ReadValue() override {
        auto& store = PrefsStorage::Instance();
        // The iPhone back end wants the key to exist before it is read.
        if (PrefsStorage::UseIosStore() && !store.HasString(PrefsKey())) store.SetString(PrefsKey(), std::string());
        return store.GetStringOrEmpty(PrefsKey());
    }
    void WriteValue(const std::string& value) override { PrefsStorage::Instance().SetString(PrefsKey(), value); }
};

}  // namespace Quillory
