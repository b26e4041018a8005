/*
 * Keeps a fixed table of configuration documents as typed objects, where one row number selects
 * the descriptor, the factory and the value object. SetValueType stores a factory in the world's
 * statics, and InitializeInternal later runs the factories, so registration has to come first.
 * Reads pass from a named getter through ValueOf or ConfigOf to At, which finds the slot, and
 * ConfigOf then checks the value type. The objects replace their values when a document is
 * delivered, so callers should ask again rather than keep a raw pointer.
 */
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "core/singletons/IInitializable.h"
#include "core/singletons/Singleton.h"
#include "net/config/ConfigDocument.h"
#include "net/config/ConfigId.h"
#include "net/config/RemoteConfig.h"
#include "platform/engine/Debug.h"

namespace Quillory {

// The registry of the typed values that balance, rewards, trophy road, clans, shop and game modes
// read, created in table order once the sign-in scene has loaded. The value types belong to later
// subsystems, which register them per row before the registry is made (`SetValueType`); a row
// without a registered type holds the parsed document (`ConfigDocument`).
class RemoteConfigs : public Core::IInitializable {
public:
    // The numbers are positions in kRows, factories and values_, so a new row must go at the same
    // place here and in kRows. GameModesConfig, for example, is 19 and selects the last of the 20
    // slots.
    enum class Row : int32_t {
        CharactersBalance = 0,
        CharactersRanks,
        CharactersLeveling,
        CharactersInfo,
        PlayerLeveling,
        AbilitiesConfig,
        TestAbilitiesBelongingToCats,
        AbilitiesInfo,
        AbilitiesParameters,
        BattleRewardConfig,
        BattleRewardTokens,
        TrophyRoadRewards,
        TrophyRoadSeasons,
        ClansBalance,
        ShopOffersCommon,
        ShopProducts,
        MetaUnlocking,
        BadConnection,
        TapRewardsConfig,
        GameModesConfig,
    };
    // Must equal the number of Row enumerators. More initialisers than this in kRows do not
    // compile, while fewer would leave blank descriptors at the end.
    static constexpr size_t kRowCount = 20;

    // The getter text is used in the type mismatch message, while id decides which document is
    // read. The two can differ: the AbilitiesConfig row reads AbilitiesBelongingToCats. With
    // createDefault false the value stays null when there is no usable document.
    struct RowInfo {
        std::string_view getter;
        ConfigId id;
        bool createDefault;
    };
    static constexpr std::array<RowInfo, kRowCount> kRows{{
        {"CharactersBalance", ConfigId::CharactersBalance, true},
        {"CharactersRanks", ConfigId::CharactersRanks, true},
        {"CharactersLeveling", ConfigId::CharactersLeveling, true},
        {"CharactersInfo", ConfigId::CharactersInfo, true},
        {"PlayerLeveling", ConfigId::PlayerLeveling, true},
        {"AbilitiesConfig", ConfigId::AbilitiesBelongingToCats, true},
        {"TestAbilitiesBelongingToCats", ConfigId::TestAbilitiesBelongingToCats, true},
        {"AbilitiesInfo", ConfigId::AbilitiesInfo, true},
        {"AbilitiesParameters", ConfigId::AbilitiesParameters, true},
        {"BattleRewardConfig", ConfigId::BattleRewardTrophies, true},
        {"BattleRewardTokens", ConfigId::BattleRewardTokens, true},
        {"TrophyRoadRewards", ConfigId::TrophyRoadRewards, true},
        {"TrophyRoadSeasons", ConfigId::TrophyRoadSeasons, true},
        {"ClansBalance", ConfigId::Clans, true},
        {"ShopOffersCommon", ConfigId::ShopOffersCommon, false},
        {"ShopProducts", ConfigId::ShopProducts, false},
        {"MetaUnlocking", ConfigId::MetaUnlocking, false},
        {"BadConnection", ConfigId::BadConnection, true},
        {"TapRewardsConfig", ConfigId::TapRewards, false},
        {"GameModesConfig", ConfigId::GameModes, false},
    }};

    using Factory = std::function<std::unique_ptr<BaseRemoteConfig>(ConfigId, bool)>;
    // Held per world and apart from the registry instance, so types can be registered before that
    // instance exists. An empty function marks a row without a registered type.
    struct Statics {
        std::array<Factory, kRowCount> factories;
    };

    // Chooses the value type of a row for registries made from now on.
    template <class T>
    static void SetValueType(Row row) {
        // The lambda fixes T for the row, and a second registration for the same row replaces the
        // first. Objects already in values_ keep the type they were built with.
        Engine::World::Current().Statics<RemoteConfigs>().factories[Index(row)] = [](ConfigId id, bool def) {
            return std::make_unique<RemoteConfig<T>>(id, def);
        };
    }

    // Each object reads its document in its constructor, so the row types and the texts to start
    // from must be in place before this runs.
    void InitializeInternal() override;

    static RemoteConfigs* Instance() { return Core::Singleton<RemoteConfigs>::Instance(); }
    // The row's value object; null before the registry exists.
    static BaseRemoteConfig* At(Row row);
    // The elements are null until InitializeInternal has filled them.
    const std::array<std::unique_ptr<BaseRemoteConfig>, kRowCount>& Values() const { return values_; }

    // The row's instance as RemoteConfig<T>; null before the registry exists or for another type.
    template <class T>
    static RemoteConfig<T>* ConfigOf(Row row) {
        BaseRemoteConfig* b = At(row);
        if (!b) return nullptr;
        // RemoteConfig types for different T are unrelated classes, so T must be exactly the
        // registered type, or ConfigDocument for a row without one. Asking for ConfigDocument on a
        // row registered with another type logs the error and gives null.
        auto* typed = dynamic_cast<RemoteConfig<T>*>(b);
        if (!typed) {
            Engine::Debug::LogError("[RemoteConfigs] " + std::string(kRows[Index(row)].getter) +
                                    " holds another value type");
        }
        return typed;
    }
    // Null can mean no registry, another value type, or a row without a default that has no
    // document. The pointer belongs to the row's object and may dangle after the next delivery;
    // SharedValue on the instance keeps a value alive for longer.
    template <class T>
    static const T* ValueOf(Row row) {
        auto* c = ConfigOf<T>(row);
        return c ? c->Value() : nullptr;
    }

    // The getters of the rows: the value (rows 1 to 18), or the instance for its Changed event.
    template <class T = ConfigDocument> static const T* CharactersBalance() { return ValueOf<T>(Row::CharactersBalance); }
    // The default T fits just the rows left without a registered type; for the others the caller
    // names the registered one.
    template <class T = ConfigDocument> static const T* CharactersRanks() { return ValueOf<T>(Row::CharactersRanks); }
    template <class T = ConfigDocument> static const T* CharactersLeveling() { return ValueOf<T>(Row::CharactersLeveling); }
    template <class T = ConfigDocument> static const T* CharactersInfo() { return ValueOf<T>(Row::CharactersInfo); }
    template <class T = ConfigDocument> static const T* PlayerLeveling() { return ValueOf<T>(Row::PlayerLeveling); }
    template <class T = ConfigDocument> static const T* AbilitiesConfig() { return ValueOf<T>(Row::AbilitiesConfig); }
    template <class T = ConfigDocument> static const T* TestAbilitiesBelongingToCats() {
        return ValueOf<T>(Row::TestAbilitiesBelongingToCats);
    }
    template <class T = ConfigDocument> static const T* AbilitiesInfo() { return ValueOf<T>(Row::AbilitiesInfo); }
    template <class T = ConfigDocument> static const T* AbilitiesParameters() { return ValueOf<T>(Row::AbilitiesParameters); }
    template <class T = ConfigDocument> static const T* BattleRewardConfig() { return ValueOf<T>(Row::BattleRewardConfig); }
    template <class T = ConfigDocument> static const T* BattleRewardTokens() { return ValueOf<T>(Row::BattleRewardTokens); }
    template <class T = ConfigDocument> static const T* TrophyRoadRewards() { return ValueOf<T>(Row::TrophyRoadRewards); }
    template <class T = ConfigDocument> static const T* TrophyRoadSeasons() { return ValueOf<T>(Row::TrophyRoadSeasons); }
    template <class T = ConfigDocument> static const T* ClansBalance() { return ValueOf<T>(Row::ClansBalance); }
    template <class T = ConfigDocument> static const T* ShopOffersCommon() { return ValueOf<T>(Row::ShopOffersCommon); }
    template <class T = ConfigDocument> static const T* ShopProducts() { return ValueOf<T>(Row::ShopProducts); }
    template <class T = ConfigDocument> static const T* MetaUnlocking() { return ValueOf<T>(Row::MetaUnlocking); }
    template <class T = ConfigDocument> static const T* BadConnection() { return ValueOf<T>(Row::BadConnection); }
    // This row and the next return the object itself, so callers can subscribe with AddChanged and
    // must check Value for null, since both rows have createDefault false.
    template <class T = ConfigDocument> static RemoteConfig<T>* TapRewardsConfig() { return ConfigOf<T>(Row::TapRewardsConfig); }
    template <class T = ConfigDocument> static RemoteConfig<T>* GameModesConfig() { return ConfigOf<T>(Row::GameModesConfig); }

private:
    // There is no range check, so a Row cast from an outside number must be below kRowCount.
    static constexpr size_t Index(Row row) { return static_cast<size_t>(row); }
    // The registry owns the objects, so pointers from At and ConfigOf are valid only while it
    // lives.
    std::array<std::unique_ptr<BaseRemoteConfig>, kRowCount> values_;
};

}  // namespace Quillory
