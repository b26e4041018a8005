#pragma once
#include <optional>
#include <string>

#include "net/storage/ISerializationProvider.h"
#include "platform/engine/JsonConversion.h"

namespace Quillory {

// JSON text through the type's to_json/from_json; a failure is logged and gives nothing, and no
// error reaches the caller.
template <class T>
class JsonSerializationProvider : public ISerializationProvider<T> {
public:
    std::string Serialize(const T& value) override {
        return Engine::JsonConversion::Dump(Engine::JsonConversion::ToTree(value));
    }
    std::optional<T> Deserialize(const std::string& text) override {
        return Engine::JsonConversion::FromTree<T>(Engine::JsonConversion::Parse(text));
    }
};

}  // namespace Quillory
