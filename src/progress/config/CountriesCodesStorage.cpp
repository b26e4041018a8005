/*
 * Loads the country asset on first use, parses the JSON text inside it and keeps the list in the
 * current world's statics.
 */
#include "progress/config/CountriesCodesStorage.h"

#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "progress/data/DataSerializator.h"
#include "progress/data/JsonDataSerializationProvider.h"

namespace Quillory {

const std::vector<CountriesCodesStorage::CountryCode>& CountriesCodesStorage::Codes() {
    auto& s = Engine::World::Current().Statics<CountriesCodesStorage>();
    if (!s.codes) {
        auto asset = Engine::Resources::Current().Load<CountriesCodesStorage>(ResourcePath);
        std::optional<std::vector<CountryCode>> codes;
        if (asset) codes = DataSystem::DataSerializator::Json().Deserialize<std::vector<CountryCode>>(asset->codesJSON);
        // A failure is stored as an empty list, so it counts as loaded and later calls do not read
        // the asset again.
        s.codes = codes.value_or(std::vector<CountryCode>{});
    }
    return *s.codes;
}

}  // namespace Quillory
