#pragma once
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/TypeName.h"
#include "progress/data/MemberTable.h"
#include "progress/data/ParseRule.h"

namespace DataSystem::Parsing {

using Row = std::vector<std::string>;

// Fills records from text tables (a header row of member names, then one row of cells per record)
// with fixed, culture-independent parse rules. Only members on a record's member table are
// written; other header names are logged and skipped.
class TableParser {
public:
    template <class T>
    using Rule = std::function<ParseResult<T>(const std::optional<std::string>&)>;

    // The parse rule of a value type; empty when the type has none.
    template <class T>
    static Rule<T> GetParser() {
        if constexpr (HasParseRule<T>) {
            return [](const std::optional<std::string>& text) { return ParseRule<T>::Parse(text); };
        } else {
            return {};
        }
    }

    // Sets every listed member named in the header from the cell below it, the failure value when
    // the cell does not parse. A row shorter than the header ends the fill with TableParseError.
    template <DataSystem::HasMemberTable T>
    static void FillObject(T& object, const Row& header, const Row& values) {
        LogUnknownHeaders<T>(header);
        Fill(object, header, values);
    }

    // Sets a listed member to a value of its exact type; false when there is no such member.
    template <DataSystem::HasMemberTable T, class V>
    static bool SetMember(T& object, std::string_view name, const V& value) {
        const auto* member = T::Members().Find(name);
        return member && member->assign(object, std::any(value));
    }

    // One new record per row after the header row; rows before it are ignored.
    template <DataSystem::HasMemberTable T>
    static std::vector<T> ParseRows(const std::vector<Row>& rows, size_t headerIndex) {
        std::vector<T> out;
        if (headerIndex >= rows.size()) return out;
        const Row& header = rows[headerIndex];
        LogUnknownHeaders<T>(header);
        for (size_t r = headerIndex + 1; r < rows.size(); ++r) {
            T object{};
            Fill(object, header, rows[r]);
            out.push_back(std::move(object));
        }
        return out;
    }

    // The parsed cell of the first column of that name; none for no rule, no column, an empty
    // cell, a failed parse or any error.
    template <class V>
    static std::optional<V> TryGetValue(std::string_view column, const Row& header, const Row& values) {
        Rule<V> rule = GetParser<V>();
        if (!rule) return std::nullopt;
        const std::string* cell = Cell(column, header, values);
        if (!cell || cell->empty()) return std::nullopt;
        try {
            auto r = rule(*cell);
            if (!r.success) return std::nullopt;
            return std::move(r.value);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    static std::optional<std::string> TryGetText(std::string_view column, const Row& header, const Row& values);
    static bool HasValue(std::string_view column, const Row& header, const Row& values);

    // Rows to columns; a ragged table gives columns of different lengths. No rows is an error.
    static std::vector<Row> Transpose(const std::vector<Row>& rows);

    // Comma-separated values by their parse rule (item references among them: the reference
    // converter gives them their rule); parts that are blank are skipped. None for no text.
    template <class T>
        requires HasParseRule<T>
    static std::optional<std::vector<T>> ParseList(const std::optional<std::string>& text) {
        auto parts = ListParts(text);
        if (!parts) return std::nullopt;
        std::vector<T> out;
        for (const auto& part : *parts) out.push_back(ParseRule<T>::Parse(part).value);
        return out;
    }
    // Spaces and line breaks removed, then every comma-separated part parsed, empty ones included.
    template <class T>
        requires HasParseRule<T>
    static std::vector<T> ParseListText(const std::optional<std::string>& text) {
        std::vector<T> out;
        for (const auto& part : CompactListParts(text)) out.push_back(ParseRule<T>::Parse(part).value);
        return out;
    }
    static std::optional<std::vector<std::string>> ListParts(const std::optional<std::string>& text);
    static std::vector<std::string> CompactListParts(const std::optional<std::string>& text);

    template <Quillory::NamedEnum E>
    static std::optional<E> ParseEnumIgnoreCase(std::string_view text) {
        return Quillory::EnumText::Parse<E>(text, true);
    }

private:
    static const std::string* Cell(std::string_view column, const Row& header, const Row& values);

    template <class T>
    static void LogUnknownHeaders(const Row& header) {
        for (const auto& name : header) {
            if (!name.empty() && !T::Members().Find(name)) {
                Engine::Debug::LogWarning("[TableParser] column \"" + name + "\" is not a member of " +
                                          Engine::FullTypeName<T>() + "; skipped");
            }
        }
    }

    template <class T>
    static void Fill(T& object, const Row& header, const Row& values) {
        for (size_t i = 0; i < header.size(); ++i) {
            if (header[i].empty()) continue;
            const auto* member = T::Members().Find(header[i]);
            if (!member || !member->fromCell) continue;
            if (i >= values.size()) throw TableParseError("Index was out of range: the row is shorter than its header.");
            member->fromCell(object, values[i]);
        }
    }
};

}  // namespace DataSystem::Parsing
