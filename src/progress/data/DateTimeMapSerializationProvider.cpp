/*
 * Turns date-times into a JSON object of texts and back, leaving the text step to the current
 * world's JSON provider. Reading is all or nothing: one bad entry gives none for the whole map.
 */
#include "progress/data/DateTimeMapSerializationProvider.h"

#include "platform/engine/Debug.h"
#include "progress/data/DataSerializator.h"
#include "progress/data/JsonDataSerializationProvider.h"

namespace DataSystem {

std::string DateTimeMapSerializationProvider::Serialize(const Value& value) const {
    Engine::Json texts = Engine::Json::object();
    for (const auto& [key, time] : value) texts[key] = time.ToString();
    return DataSerializator::Json().Serialize(texts);
}

std::optional<DateTimeMapSerializationProvider::Value> DateTimeMapSerializationProvider::Deserialize(
    const std::optional<std::string>& text) const {
    const auto tree = DataSerializator::Json().Deserialize(text);
    // A tree that is not an object, such as an array, gives none without a log entry here.
    if (!tree || !tree->is_object()) return std::nullopt;
    Value map;
    for (const auto& [key, entry] : tree->items()) {
        // An entry that is not a string, such as a number, is treated like a text that does not
        // parse.
        const auto time =
            entry.is_string() ? Engine::DateTime::Parse(entry.get<std::string>()) : std::nullopt;
        if (!time) {
            Engine::Debug::LogError("[Data] \"" + key + "\" holds no date-time: " + entry.dump());
            return std::nullopt;
        }
        map.insert_or_assign(key, *time);
    }
    return map;
}

}  // namespace DataSystem
