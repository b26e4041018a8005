#pragma once
#include <cstdint>
#include <string>

#include "net/storage/CachedPropertyWithKeyBase.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Quillory {

// Kept in the platform preference store, unencrypted.
class PrefsStringCachedProperty : public CachedPropertyWithKeyBase<std::string> {
public:
    using CachedPropertyWithKeyBase::CachedPropertyWithKeyBase;

protected:
    std::string ReadValue() override { return Engine::PlayerPrefs::Current().GetString(PrefsKey(), ""); }
    void WriteValue(const std::string& value) override { Engine::PlayerPrefs::Current().SetString(PrefsKey(), value); }
};

}  // namespace Quillory
