/*
 * Builds a label text around a localised platform word. OnEnable picks the platform and edition,
 * Text looks up the word and places it in the format, and the language last used is kept to avoid
 * repeating the work.
 */
#include "ui/accounts/PlatformDependentLocalize.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Text.h"
#include "platform/localisation/Localization.h"
#include "ui/accounts/AccountsNeighbours.h"
#include "ui/accounts/PlatformIds.h"

namespace Quillory::UI {

using Localisation::Localization;

const char* PlatformDependentLocalize::PlatformWordKey(bool android, bool amazonEdition) {
    if (!android) return "Key_7392";
    return amazonEdition ? "Key_7394" : "Key_7393";
}

std::string PlatformDependentLocalize::Text(const std::string& localizationKey, bool android, bool amazonEdition) {
    const std::string word = Localization::Get(PlatformWordKey(android, amazonEdition));
    if (localizationKey.empty()) return word;
    try {
        // The word is the format's only argument. A text that asks for more makes Format throw,
        // and the handler then returns that text unformatted.
        return Engine::Format(Localization::Get(localizationKey), word);
    } catch (const Engine::FormatError&) {
        return Localization::Get(localizationKey);
    }
}

void PlatformDependentLocalize::OnEnable() {
    const std::string& language = Localization::Language();
    // A changed LocalizationKey alone does not rebuild the text; the language must differ too, and
    // that is noticed only on enable.
    if (language == language_) return;
    labelText = Text(LocalizationKey, PlatformIds::IsAndroid(), AccountsNeighbours::Current().IsAmazon());
    language_ = language;
}

void PlatformDependentLocalize::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlatformDependentLocalize>("PlatformDependentLocalize")
        .Field("LocalizationKey", &PlatformDependentLocalize::LocalizationKey);
}

}  // namespace Quillory::UI
