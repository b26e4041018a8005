#pragma once
#include <string>

namespace Core {

// The text entries of the preference store, as the core reads them; the storage layer registers
// its implementation once it is set up.
class IPreferenceTexts {
public:
    virtual ~IPreferenceTexts() = default;
    virtual bool HasKey(const std::string& key) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
};

}  // namespace Core
