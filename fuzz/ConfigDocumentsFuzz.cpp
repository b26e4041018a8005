// Configuration documents through every typed reader, as RemoteConfig<T> reads them: a reader
// gives a value or nothing (never an exception), and a value read, written and read again writes
// the same text. The shipped-configuration template is read the same way.
#include <string>

#include "FuzzSupport.h"
#include "net/config/ConfigDocument.h"
#include "net/config/EmbeddedConfig.h"
#include "net/storage/JsonSerializationProvider.h"
#include "progress/config/AbilitiesBelongingToCatsConfig.h"
#include "progress/config/AbilityParametersTable.h"
#include "progress/config/BadWordsConfig.h"
#include "progress/config/CharactersBalanceConfig.h"
#include "progress/config/CharactersInfoConfig.h"
#include "progress/config/CharactersLevelingConfig.h"
#include "progress/config/CharactersRanksConfig.h"
#include "progress/config/InGameAbilitiesConfig.h"
#include "progress/config/MetaUnlockingConfig.h"
#include "progress/config/PlayerLevelingBalance.h"
#include "platform/engine/JsonText.h"

using namespace Quillory;

namespace {

template <class T>
void Read(const std::string& text) {
    JsonSerializationProvider<T> provider;
    auto value = provider.Deserialize(text);
    if (!value) return;
    const std::string written = provider.Serialize(*value);
    FUZZ_CHECK(!written.empty());
    auto again = provider.Deserialize(written);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(provider.Serialize(*again) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fuzz::QuietWorld world;  // the readers log; nothing they keep outlives an input
    const std::string text(Fuzz::Text(data, size));
    Read<ConfigDocument>(text);
    Read<CharactersBalanceConfig>(text);
    Read<CharactersRanksConfig>(text);
    Read<CharactersLevelingConfig>(text);
    Read<CharactersInfoConfig>(text);
    Read<AbilitiesBelongingToCatsConfig>(text);
    Read<InGameAbilitiesConfig>(text);
    Read<AbilityParametersTable>(text);
    Read<PlayerLevelingBalance>(text);
    Read<MetaUnlockingConfig>(text);
    Read<BadWordsConfig>(text);
    const Engine::Json doc = Engine::JsonText::Parse(text, nullptr, false);
    if (!doc.is_discarded()) {
        try {
            (void)EmbeddedConfig::FromTemplate(doc);
        } catch (const std::exception&) {
            // its documented refusal, which EmbeddedConfig::Load logs
        }
    }
    return 0;
}
