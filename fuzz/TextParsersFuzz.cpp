// The small text parsers of configuration and server texts: intervals, colours, tag sets,
// versions, dates and times, numbers, and whole documents. Each parses or refuses (the colour parser throws its
// documented std::invalid_argument), and a parsed value written out parses to the same value.
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/platform/VersionController.h"
#include "core/tools/IntInterval.h"
#include "core/tools/QuilTools.h"
#include "core/tools/TagSet.h"
#include "core/tools/TextUtils.h"
#include "platform/engine/AnyStyleNumber.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/NumberConvert.h"
#include "progress/catalog/ItemParams.h"
#include "progress/data/ConfigDateTimeConverter.h"
#include "progress/data/ParseRule.h"
#include "progress/data/Parser.h"
#include "platform/engine/JsonDocumentParser.h"
#include "platform/engine/JsonText.h"

namespace {

void Intervals(const std::string& text) {
    auto i = ZAZozidur::IntInterval::Parse(text);
    // The text form splits at every '-', so only non-negative bounds come back from it.
    if (!i || i->From() < 0 || i->To() < 0) return;
    FUZZ_CHECK(ZAZozidur::IntInterval::Parse(i->ToString()) == i);
}

void Colours(const std::string& text) {
    try {
        const glm::vec4 c = Core::QuilTools::ParseColor(text);
        for (int k = 0; k < 4; ++k) FUZZ_CHECK(c[k] >= 0.0f && c[k] <= 1.0f);
    } catch (const std::invalid_argument&) {
    }
}

// The comma-separated text form: parse, join and parse again give the same set.
void TagText(const std::string& text) {
    if (auto parsed = ZAZozidur::TextUtils::ParseTagSet(text)) {
        const auto joined = ZAZozidur::TextUtils::JoinTags(parsed.get());
        FUZZ_CHECK(joined.has_value());
        if (joined->empty()) {
            FUZZ_CHECK(parsed->Count() == 0);  // an empty text reads as no set at all
            return;
        }
        // A text with a space loses the white space at its ends, so such a set has no text form.
        const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
        if (joined->find(' ') != std::string::npos && (space(joined->front()) || space(joined->back()))) return;
        auto again = ZAZozidur::TextUtils::ParseTagSet(*joined);
        FUZZ_CHECK(again && again->Equals(parsed.get()));
        auto read = ZAZozidur::CompoundTagJsonConverter::Read(ZAZozidur::CompoundTagJsonConverter::Write(parsed.get()));
        FUZZ_CHECK(read && read->Equals(parsed.get()));
    }
}

void Tags(const std::string& text) {
    std::vector<std::string> tags;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        tags.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    ZAZozidur::TagSet set(tags);
    for (const auto& t : tags) {
        if (!t.empty()) FUZZ_CHECK(set.ContainsExact(t) && set.Contains(t));
        const ZAZozidur::Tag tag(t);
        for (const auto& prefix : tag.Prefixes()) FUZZ_CHECK(tag.HasPrefix(prefix));
        for (const auto& part : tag.Parts()) FUZZ_CHECK(tag.HasPart(part) && tag.IndexOfPart(part) >= 0);
        (void)tag.LastPart();
    }
    std::vector<std::string> found;
    (void)set.FindByPrefix(tags.front(), found);
    const Engine::Json listed = Engine::JsonText::Parse(set.ToString(), nullptr, false);
    FUZZ_CHECK(listed.is_array() && static_cast<int32_t>(listed.size()) == set.Count());
    set.Dispose();
}

void Versions(const std::string& text) {
    auto v = Core::AppVersionNumber::Parse(text);
    if (!v) return;
    auto again = Core::AppVersionNumber::Parse(v->ToString());
    FUZZ_CHECK(again && *again == *v);
}

void Dates(const std::string& text) {
    using Engine::DateTime;
    if (auto d = DateTime::Parse(text)) {
        auto again = DateTime::Parse(d->ToString("yyyy-MM-ddTHH:mm:ss.fffffff"));
        FUZZ_CHECK(again && again->Ticks() == d->Ticks());
    }
    for (const char* format : {"dd.MM.yyyy", "yyyy-MM-dd'T'HH:mm:ss.fff'Z'", "dd.MM.yyyy/HH:mm"}) {
        if (auto d = DateTime::ParseExact(text, format)) {
            auto again = DateTime::ParseExact(d->ToString(format), format);
            FUZZ_CHECK(again && again->Ticks() == d->Ticks());
        }
    }
    if (auto s = DataSystem::ConfigDateTimeConverter::FromText(text)) {
        FUZZ_CHECK(DataSystem::ConfigDateTimeConverter::FromText(DataSystem::ConfigDateTimeConverter::ToText(*s)) == s);
    }
}

template <class I>
void Integer(std::string_view text) {
    if (auto v = Engine::ParseIntegerStrict<I>(text)) {
        FUZZ_CHECK(Engine::ParseIntegerStrict<I>(std::to_string(*v)) == v);
        FUZZ_CHECK(Engine::ParseIntegerAnyStyle<I>(text) == v);
    }
    (void)Engine::ParseIntegerAnyStyle<I>(text);
}

void Numbers(const std::string& text) {
    Integer<int32_t>(text);
    Integer<int64_t>(text);
    Integer<uint8_t>(text);
    Integer<uint32_t>(text);
    if (auto v = Engine::AnyStyleNumber::ParseInt32(text)) {
        FUZZ_CHECK(Engine::AnyStyleNumber::ParseInt32(std::to_string(*v)) == v);
    }
    if (auto v = Engine::AnyStyleNumber::ParseInt64(text)) {
        FUZZ_CHECK(Engine::AnyStyleNumber::ParseInt64(std::to_string(*v)) == v);
    }
    (void)Engine::AnyStyleNumber::ParseFloat(text);
    if (auto d = Engine::AnyStyleNumber::ParseDouble(text); d && std::isfinite(*d)) {
        (void)Engine::RoundToInteger<int32_t>(*d);
        (void)Engine::TruncateToInteger<int64_t>(*d);
        (void)Engine::ExactNumberCast<float>(*d);
        (void)Engine::ExactNumberCast<int16_t>(*d);
    }
    if (auto d = Engine::ParseDoubleInvariant(text)) (void)Engine::RoundToInteger<uint8_t>(*d);
    // The table cells' rules.
    using namespace DataSystem::Parsing;
    (void)ParseRule<int32_t>::Parse(text);
    (void)ParseRule<float>::Parse(text);
    (void)ParseRule<double>::Parse(text);
    (void)ParseRule<bool>::Parse(text);
    (void)ParseRule<ZAZozidur::IntInterval>::Parse(text);
}

// The shipped documents' reader gives the library's tree, kinds and member order included, and
// refuses what the library refuses.
void Documents(const std::string& text) {
    const Engine::Json ours = Engine::JsonDocumentParser::Parse(text);
    const Engine::Json library = Engine::JsonText::Parse(text, nullptr, false);
    FUZZ_CHECK(ours.is_discarded() == library.is_discarded());
    if (!ours.is_discarded()) FUZZ_CHECK(ours.dump() == library.dump());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fuzz::QuietWorld world;  // some parsers log
    const std::string text(Fuzz::Text(data, size));
    Intervals(text);
    Colours(text);
    Tags(text);
    TagText(text);
    Versions(text);
    Dates(text);
    Numbers(text);
    Documents(text);
    return 0;
}
