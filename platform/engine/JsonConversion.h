#pragma once
#include <exception>
#include <optional>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonDocumentParser.h"
#include "platform/engine/JsonText.h"

namespace Engine {

// Values to JSON and back through their to_json/from_json, for the serialisers of stored and
// loaded data: a failure is logged (under one line the logs are searched for) and gives nothing.
class JsonConversion {
public:
    template <class E>
    static void LogFailure(const E& e) {
        Debug::LogError("deserialozation fail, message below");
        Debug::LogException(e);
    }
    template <class T>
    static std::optional<Json> ToTree(const T& value) {
        try {
            return Json(value);
        } catch (const std::exception& e) {
            LogFailure(e);
            return std::nullopt;
        }
    }
    template <class T>
    static std::optional<T> FromTree(const std::optional<Json>& tree) {
        if (!tree) return std::nullopt;
        try {
            return tree->template get<T>();
        } catch (const std::exception& e) {
            LogFailure(e);
            return std::nullopt;
        }
    }
    // Compact text; the empty text on failure.
    static std::string Dump(const std::optional<Json>& tree) {
        if (!tree) return std::string();
        try {
            return tree->dump();
        } catch (const std::exception& e) {
            LogFailure(e);
            return std::string();
        }
    }
    // None for empty text and on failure.
    static std::optional<Json> Parse(const std::string& text) {
        if (text.empty()) return std::nullopt;
        // The document reader gives the library's tree without its per-key scans of large objects;
        // only text it refuses goes to the library, whose error is the one logged.
        Json tree = JsonDocumentParser::Parse(std::string_view(text));
        if (!tree.is_discarded()) return tree;
        try {
            return Engine::JsonText::Parse(text);
        } catch (const std::exception& e) {
            LogFailure(e);
            return std::nullopt;
        }
    }
};

}  // namespace Engine
