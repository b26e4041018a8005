#pragma once
#include <exception>
#include <optional>
#include <string>

#include "net/storage/StoragerStringCachedProperty.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonText.h"

namespace Quillory {

// An object kept as JSON text in the encrypted store, parsed on first use and held for later
// reads. A text that does not parse logs the error and yields nothing until an object is written.
template <class T>
class StoragerObjectProperty : public StoragerStringCachedProperty {
public:
    using StoragerStringCachedProperty::StoragerStringCachedProperty;

    // Nothing when no object is stored.
    T* StoragedObject() {
        if (object_) return &*object_;
        const std::string& text = Value();
        if (text.empty()) return nullptr;
        try {
            object_ = Engine::JsonText::Parse(text).template get<T>();
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e);
            return nullptr;
        }
        return &*object_;
    }
    void SetStoragedObject(std::optional<T> object) {
        object_ = std::move(object);
        Save();
    }
    // Writes the held object again, after it was changed in place.
    void Save() { SetValue(object_ ? Engine::Json(*object_).dump() : std::string()); }

private:
    std::optional<T> object_;
};

}  // namespace Quillory
