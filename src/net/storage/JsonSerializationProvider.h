#pragma once
#include <exception>
#include <optional>
#include <string>

#include "net/storage/ISerializationProvider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"

namespace Quillory {

// JSON text through the type's to_json/from_json; a failure is logged and gives nothing, and no
// error reaches the caller.
template <class T>
class JsonSerializationProvider : public ISerializationProvider<T> {
public:
    std::string Serialize(const T& value) override {
        try {
            return Engine::Json(value).dump();
        } catch (const std::exception& e) {
            Fail(e);
            return std::string();
        }
    }
    std::optional<T> Deserialize(const std::string& text) override {
        if (text.empty()) return std::nullopt;
        try {
            return Engine::Json::parse(text).template get<T>();
        } catch (const std::exception& e) {
            Fail(e);
            return std::nullopt;
        }
    }

private:
    static void Fail(const std::exception& e) {
        Engine::Debug::LogError("deserialozation fail, message below");
        Engine::Debug::LogException(e);
    }
};

}  // namespace Quillory
