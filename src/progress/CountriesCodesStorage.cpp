/*
 * Parses the country code list from a JSON asset on first use and keeps it in the current world's
 * statics.
 */
#include "progress/CountriesCodesStorage.h"

#include "engine/Resources.h"
#include "engine/World.h"
#include "progress/DataSerializator.h"
#include "progress/JsonDataSerializationProvider.h"

namespace Quillory {

const std::vector<CountriesCodesStorage::CountryCode>& CountriesCodesStorage::Codes() {
    auto& s = Engine::World::Current().Statics<CountriesCodesStorage>();
    if (!s.codes) {
        auto asset = Engine::Resources::Current().Load<CountriesCodesStorage>(ResourcePath);
        std::optional<std::vector<CountryCode>> codes;
        if (asset) codes = DataSystem::DataSerializator::Json().Deserialize<std::vector<CountryCode>>(asset->codesJSON);
        // A failed load or parse is stored as an empty list, so it isn't tried again in this
        // world.
        s.codes = codes.value_or(std::vector<CountryCode>{});
    }
    return *s.codes;
}

}  // namespace Quillory
