#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "progress/data/MemberTable.h"

namespace Quillory {

// The shipped country list, kept as JSON text and read on first use.
struct CountriesCodesStorage {
    static constexpr const char* ResourcePath = "config/CountriesCodesStorage";

    struct CountryCode {
        std::string code;
        std::string name;
        static const DataSystem::MemberTable<CountryCode>& Members() {
            static const auto table =
                DataSystem::MemberTable<CountryCode>().Add("code", &CountryCode::code).Add("name", &CountryCode::name);
            return table;
        }
    };

    std::string codesJSON;

    struct Statics {
        std::optional<std::vector<CountryCode>> codes;
    };
    // Empty (logged) when the asset or its text cannot be read.
    static const std::vector<CountryCode>& Codes();

    static const DataSystem::MemberTable<CountriesCodesStorage>& Members() {
        static const auto table =
            DataSystem::MemberTable<CountriesCodesStorage>().Add("codesJSON", &CountriesCodesStorage::codesJSON);
        return table;
    }
};

// One selectable country of the clan screens.
using CountryRecord = CountriesCodesStorage::CountryCode;

}  // namespace Quillory
