/*
 * Finds cells by column name, turns rows into columns and cuts comma-separated text into parts.
 * The header's templates build on these helpers: TryGetValue reads through Cell, ParseList through
 * ListParts and ParseListText through CompactListParts. The two list helpers differ in how they
 * treat blank parts.
 */
#include "progress/data/TableParser.h"

#include <algorithm>


namespace DataSystem::Parsing {


namespace {
bool IsBlankChar(char c) { return c == ' ' || c == '\n' || c == '\r'; }

// Keeps empty parts: "a,,b" gives "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}
}  // namespace

const std::string* TableParser::Cell(std::string_view column, const Row& header, const Row& values) {
    for (size_t i = 0; i < header.size(); ++i) {
        // The first column of that name decides, even when the row is too short to reach it. The
        // pointer is into `values` and lasts no longer than that row.
        if (header[i] == column) return i < values.size() ? &values[i] : nullptr;
    }
    return nullptr;
}

std::optional<std::string> TableParser::TryGetText(std::string_view column, const Row& header, const Row& values) {
    const std::string* cell = Cell(column, header, values);
    if (!cell || cell->empty()) return std::nullopt;
    return *cell;
}

bool TableParser::HasValue(std::string_view column, const Row& header, const Row& values) {
    return TryGetText(column, header, values).has_value();
}

std::vector<Row> TableParser::Transpose(const std::vector<Row>& rows) {
    if (rows.empty()) throw TableParseError("The table has no rows.");
    size_t n = 0;
    for (const auto& row : rows) n = std::max(n, row.size());
    std::vector<Row> columns(n);
    for (size_t c = 0; c < n; ++c) {
        for (const auto& row : rows) {
            // Short rows leave no gap: {a,b}, {c}, {d,e} gives {a,c,d} and {b,e}, so a cell's
            // place in a column need not be its row number.
            if (c < row.size()) columns[c].push_back(row[c]);
        }
    }
    return columns;
}

std::optional<std::vector<std::string>> TableParser::ListParts(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    std::vector<std::string> out;
    for (auto& part : Split(*text)) {
        // An empty part counts as blank too. Kept parts are not trimmed: "1, ,2 " gives "1" and "2
        // ".
        if (!std::all_of(part.begin(), part.end(), IsBlankChar)) out.push_back(std::move(part));
    }
    return out;
}

std::vector<std::string> TableParser::CompactListParts(const std::optional<std::string>& text) {
    if (!text) return {};
    std::string compact;
    for (char c : *text) {
        if (!IsBlankChar(c)) compact.push_back(c);
    }
    // Blanks inside a part go as well: "a b,,c" gives "ab", "" and "c".
    return Split(compact);
}

}  // namespace DataSystem::Parsing
