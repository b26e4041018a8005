/*
 * Reads and changes the local player's state, which is spread over inventory counts, progress
 * slots, local preferences and the current world's Statics. Setters store a value first and then
 * call Upload, because BuildRecord reads everything back from those places. Upload sends the whole
 * record or its difference from the saved copy, and OnUploadReply merges what was confirmed into
 * that copy. SetUp must have run before the saved copy is used, so the methods that depend on it
 * call SetUp themselves. Trophy totals and level-ups are inventory changes followed by a partial
 * upload.
 */
#include "progress/player/MyPlayerInfo.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "core/settings/Defs.h"
#include "core/tools/RandomSource.h"
#include "core/singletons/CoroutineRunner.h"
#include "net/AuthorizationState.h"
#include "net/WebSocketCallbacks.h"
#include "net/WebSocketManager.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/Debug.h"
#include "platform/engine/NumberConvert.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/catalog/ItemCatalog.h"
#include "progress/config/PlayerLevelingBalance.h"
#include "progress/inventory/DeferredItemsChangingManager.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"
#include "progress/items/ItemEnvironment.h"
#include "progress/slots/AbilitiesSlot.h"
#include "progress/slots/PlayerInfoSlot.h"
#include "progress/slots/PlayerStatisticsSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/sync/ProgressOperations.h"
#include "progress/sync/ProgressSyncManager.h"

namespace Quillory::Player {

using Engine::Json;

namespace {

// These are item ids: a value such as the level is the owned count of its item, so gaining a level
// means obtaining one more of item 1003.
constexpr int32_t kLevelId = 1003;
constexpr int32_t kExperienceId = 4003;
constexpr int32_t kTrophiesId = 3003;
constexpr int32_t kCatTrophiesId = 7003;
constexpr int32_t kGemsId = 2001;
constexpr int32_t kVacantCardsId = 1004;

// The slot must already be registered, since the pointer is dereferenced at once.
PlayerInfoSlot& InfoSlot() {
    return *ProgressSlotRegistry::GetAs<PlayerInfoSlot>(ProgressSlotId::PlayerInfo);
}

// Items that are not a CatItem are dropped, so callers can use the pointers without a null check.
std::vector<std::shared_ptr<CatItem>> OwnedCats() {
    std::vector<std::shared_ptr<CatItem>> cats;
    for (const auto& item : InventoryManager::Instance().GetOwnedItems(ItemType::Cat, 0)) {
        if (auto cat = std::dynamic_pointer_cast<CatItem>(item)) cats.push_back(cat);
    }
    return cats;
}

// Two to four dot-separated integers.
bool IsVersionText(const std::string& text) {
    int parts = 0;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        // An empty part fails the check below, so "1..2" and "1.2." are refused. "1.20.3" gives
        // three parts and passes, while "7" gives one and fails the final count.
        const std::string part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (part.empty() || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
        ++parts;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts >= 2 && parts <= 4;
}

// A missing key is created with an empty text, which both readers below take as "nothing
// registered".
std::string StoredText(const std::string& key) {
    auto& prefs = PrefsStorage::Instance();
    if (!prefs.HasString(key)) prefs.SetString(key, "");
    return prefs.GetStringOrEmpty(key);
}

// Empty text means no registration, but malformed text throws, and the exception passes through
// RegistrationVersion and HasRegistration to their callers.
std::optional<std::string> ReadVersion(const std::string& playerId) {
    const std::string text = StoredText(MyPlayerInfo::kVersionKey + playerId);
    if (text.empty()) return std::nullopt;
    if (!IsVersionText(text)) throw std::invalid_argument("stored registration version is not a version: " + text);
    return text;
}

// Returns -1 for no stored time, which is why HasRegistration tests for a value of at least 0.
double ReadTime(const std::string& playerId) {
    const std::string text = StoredText(MyPlayerInfo::kTimeKey + playerId);
    if (text.empty()) return -1.0;
    const auto value = Engine::ParseDoubleInvariant(text);
    if (!value) throw std::invalid_argument("stored registration time is not a number: " + text);
    return *value;
}

// Rounds to two decimals: 7.0 / 3 becomes 233.33, then 233, then 2.33.
double Round2(double v) { return std::round(v * 100.0) / 100.0; }

}  // namespace

// The state belongs to the current world, so references taken from it must not be carried over to
// another one.
MyPlayerInfo::Statics& MyPlayerInfo::S() { return Engine::World::Current().Statics<MyPlayerInfo>(); }

void MyPlayerInfo::SetUp() {
    auto& s = S();
    if (s.setUp) return;
    // Set before the work below, because RecalculateTrophies calls SetUp again and would otherwise
    // recurse without end.
    s.setUp = true;
    s.registrationTime = -1.0;
    // The saved copy must exist before the recalculation at the end, whose partial upload
    // dereferences it.
    s.saved.emplace();
    s.uploadHandler =
        WebSocketCallback([](const Json* d, const SocketPayload&, const SocketAttachments&) { OnUploadReply(d); });
    WebSocketCallbacks::AddCallback("update_player", s.uploadHandler);
    auto& inventory = InventoryManager::Instance();
    // Only the per-cat trophy item triggers a recalculation. The recalculation itself changes the
    // total, item 3003, which these handlers ignore, so they do not set each other off.
    inventory.ItemObtained.Add([](const std::shared_ptr<InventoryItem>&, const ItemParamsPtr& item) {
        if (item && item->Id() == kCatTrophiesId) RecalculateTrophies();
    }).Detach();
    inventory.ItemSpent.Add([](const ItemParamsPtr& item) {
        if (item && item->Id() == kCatTrophiesId) RecalculateTrophies();
    }).Detach();
    AuthorizationState::Current().Authorized.Add([] { OnAuthorized(); }).Detach();
    RecalculateTrophies();
}

void MyPlayerInfo::Init() {
    SetUp();
    auto& s = S();
    if (s.initialized) return;
    s.initialized = true;
    // Experience belonging to another owner is ignored, and a release without an item does
    // nothing.
    DeferredItemsChangingManager::Instance().OnReleased.Add([](const ItemParamsPtr& item) {
        if (item && item->Id() == kExperienceId && item->Owner() == 0) TryLevelUp();
    }).Detach();
}

// One call raises the level by at most one; a further level waits for the next call.
void MyPlayerInfo::OnLobbyShown() { TryLevelUp(); }

void MyPlayerInfo::OnAuthorized() {
    auto& s = S();
    // Replies to uploads from before this sign-in no longer find an entry, and the saved copy is
    // loaded afresh from the store.
    s.pendingUploads.clear();
    s.saved.emplace();
    // One first upload per sign-in, however often the authorisation is entered before it.
    Core::CoroutineRunner::StopAndClear(s.firstUpload);
    s.firstUpload = Core::CoroutineRunner::Start(FirstUploadRoutine());
}

Engine::Routine MyPlayerInfo::FirstUploadRoutine() {
    co_await Engine::WaitUntil([] {
        // An unset hook counts as not synchronized, so the routine keeps waiting until the hook is
        // set and returns true.
        const auto& synchronized = ProgressSyncManager::GetHooks().isFullySynchronized;
        return synchronized && synchronized();
    });
    // A new player's first upload sends the whole record, as does verbose logging; otherwise just
    // the differences go out.
    Upload(Core::Defs::IsVerboseLogging || IsNewPlayer());
}

// ---- registration ----

std::optional<std::string> MyPlayerInfo::RegistrationVersion(const std::string& playerId) {
    if (playerId.empty()) return std::nullopt;
    // The cache holds the current player's value alone, so other ids are read from the store each
    // time.
    if (playerId != PlayerId()) return ReadVersion(playerId);
    auto& s = S();
    // A missing registration is not remembered: the optional stays empty and the next call reads
    // the store again.
    if (!s.registrationVersion) s.registrationVersion = ReadVersion(playerId);
    return s.registrationVersion;
}

double MyPlayerInfo::RegistrationTime(const std::string& playerId) {
    if (playerId.empty()) return -1.0;
    if (playerId != PlayerId()) return ReadTime(playerId);
    auto& s = S();
    // A negative time doubles as "not cached yet", so an absent time is also read again on the
    // next call.
    if (s.registrationTime < 0) s.registrationTime = ReadTime(playerId);
    return s.registrationTime;
}

bool MyPlayerInfo::HasRegistration(const std::string& playerId) {
    return RegistrationVersion(playerId).has_value() && RegistrationTime(playerId) >= 0;
}

// Writes for the current player. An argument left unset keeps its stored value, and a refused
// version does not stop the time from being stored.
void MyPlayerInfo::SetRegistration(const std::optional<std::string>& version, const std::optional<double>& time) {
    auto& s = S();
    const std::string id = PlayerId();
    auto& prefs = PrefsStorage::Instance();
    if (version) {
        if (!IsVersionText(*version)) {
            Engine::Debug::LogError("[MyPlayerInfo] registration version is not a version: " + *version);
        } else {
            prefs.SetString(kVersionKey + id, *version);
            s.registrationVersion = *version;
        }
    }
    if (time) {
        s.registrationTime = *time;
        prefs.SetString(kTimeKey + id, Engine::ToInvariant(*time));
    }
}

void MyPlayerInfo::ClearRegistration(const std::string& playerId) {
    auto& prefs = PrefsStorage::Instance();
    // Empty texts read back as "nothing registered". The cached values are dropped too, so that
    // the next query goes to the store.
    prefs.SetString(kVersionKey + playerId, "");
    prefs.SetString(kTimeKey + playerId, "");
    S().registrationVersion.reset();
    S().registrationTime = -1.0;
}

// ---- new player ----

void MyPlayerInfo::SetNewPlayer(bool value) {
    auto& s = S();
    s.newPlayer = value;
    // The first value given sticks, while newPlayer follows later calls. After true and then
    // false, WasNewPlayerAtFirstSignIn still answers true.
    if (!s.firstNewPlayer) s.firstNewPlayer = value;
}

bool MyPlayerInfo::IsNewPlayer() { return S().newPlayer; }
bool MyPlayerInfo::WasNewPlayerAtFirstSignIn() { return S().firstNewPlayer.value_or(false); }

// ---- owned values ----

int32_t MyPlayerInfo::OwnedCount(int32_t id) { return InventoryManager::Instance().GetCount(*ItemParams::Create(id)); }

int32_t MyPlayerInfo::Statistic(const char* key) {
    auto& values = ProgressSlotRegistry::GetAs<PlayerStatisticsSlot>(ProgressSlotId::PlayerStatistics)->Values();
    auto it = values.find(key);
    if (it == values.end()) return 0;
    // An integer that fits is taken as it is, a floating-point number is rounded, and a missing
    // entry or any other kind counts as 0.
    if (auto v = Engine::IntegerOf<int32_t>(*it)) return *v;
    if (it->is_number_float()) return Engine::RoundToInteger<int32_t>(it->get<double>()).value_or(0);
    return 0;
}

int32_t MyPlayerInfo::Level() { return OwnedCount(kLevelId); }
int32_t MyPlayerInfo::Experience() { return OwnedCount(kExperienceId); }

// Reads the same balance row that TryLevelUp compares the experience with, the row of the current
// level.
int32_t MyPlayerInfo::ExperienceForNextLevel() {
    return ItemEnvironment::Current().PlayerLeveling()->levels.Get(Level()).exp;
}

// Reading can change the inventory: when the total item is absent, it is first built from the
// cats' trophies, which may also upload.
int32_t MyPlayerInfo::Trophies() {
    if (!InventoryManager::Instance().Contains(ItemParams::Create(kTrophiesId))) RecalculateTrophies();
    return OwnedCount(kTrophiesId);
}

int32_t MyPlayerInfo::HighestTrophies() { return Statistic("t"); }
int32_t MyPlayerInfo::SeasonHighestTrophies() { return Statistic("st"); }

// ---- nickname and avatar ----

const std::vector<std::string>& MyPlayerInfo::DefaultNicknames() {
    static const std::vector<std::string> names{"Pro", "Killer", "Sniper", "Gamer", "Kitty"};
    return names;
}

// Reading can write: an empty nickname is replaced by a default through SetNickname, which also
// raises the event and uploads.
std::string MyPlayerInfo::Nickname() {
    if (InfoSlot().Nick().empty()) {
        // The world's source, so a seeded run names its new player the same way every time.
        const auto& names = DefaultNicknames();
        SetNickname(names[static_cast<size_t>(Core::RandomSource::Shared().Range(0, static_cast<int32_t>(names.size())))]);
    }
    // Read back from the slot, because the filter may have altered the name that was picked.
    return InfoSlot().Nick();
}

bool MyPlayerInfo::HasNickname() { return !InfoSlot().Nick().empty(); }

void MyPlayerInfo::SetNickname(const std::string& nickname) {
    const auto& filter = S().nicknameFilter;
    // The filtered name is stored before the event and the upload, so that both work from the new
    // nickname.
    ProgressOperations::SetNick(filter ? filter->Filter(nickname) : nickname);
    S().NicknameChanged.Raise();
    Upload(IsNewPlayer());
}

void MyPlayerInfo::SetNicknameFilter(std::unique_ptr<INicknameFilter> filter) {
    S().nicknameFilter = std::move(filter);
}

int32_t MyPlayerInfo::AvatarId() { return InfoSlot().AvatarIndex(); }

const std::vector<std::string>& MyPlayerInfo::AvatarTextures() {
    // Built on the first call and then kept for this world, so the catalogue must be filled by
    // then. A cat named "Tom" gives "ItemsIcons/CatProfileIcons/tom_profile_icon".
    auto& cached = S().avatarTextures;
    if (!cached) {
        cached.emplace();
        for (const auto& cat : InventoryManager::Instance().GetDefinedItems<CatItem>(ItemType::Cat)) {
            std::string lower = cat->Name();
            // The cast to unsigned char is needed because std::tolower is undefined for negative
            // char values.
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            cached->push_back("ItemsIcons/CatProfileIcons/" + lower + "_profile_icon");
        }
    }
    return *cached;
}

std::string MyPlayerInfo::AvatarTexture(int32_t index) {
    const auto& all = AvatarTextures();
    return index >= 0 && static_cast<size_t>(index) < all.size() ? all[static_cast<size_t>(index)] : std::string();
}

std::string MyPlayerInfo::AvatarTexture() { return AvatarTexture(AvatarId()); }

void MyPlayerInfo::SetAvatar(int32_t index) {
    ProgressOperations::SetAvatarIndex(index);
    S().AvatarChanged.Raise(index);
    Upload(IsNewPlayer());
}

// ---- selection ----

std::string MyPlayerInfo::SelectedCharacter() {
    auto& s = S();
    auto& prefs = PrefsStorage::Instance();
    std::string stored;
    // The preference is read on every call and overrides the cached name, so a setter has to write
    // the preference for its change to last.
    s.selectedCharacter = prefs.TryGetString(kSelectedCharacterKey, stored) ? std::optional(stored) : std::nullopt;
    const auto& catalog = ItemCatalog::Instance();
    const std::string current = s.selectedCharacter.value_or(std::string());
    // The stored name counts only while the catalogue knows it and the player owns that cat;
    // otherwise the search below picks a replacement.
    if (!current.empty() && catalog.HasName(current, ItemType::Cat)) {
        const int32_t id = catalog.GetId(ItemType::Cat, current);
        if (OwnedCount(id) != 0) return current;
    }
    bool found = false;
    for (const auto& cat : OwnedCats()) {
        // Takes the first owned cat that has a catalogue key. If there is none, the stored name
        // stays as the result, and an error is logged only when that name is empty.
        if (catalog.GetItemKey(cat->Id())) {
            s.selectedCharacter = cat->Name();
            found = true;
            break;
        }
    }
    if (!found && s.selectedCharacter.value_or(std::string()).empty()) {
        Engine::Debug::LogError("There is no valid cat to select to player!!!! FUCK THIS SHIT!");
    }
    const std::string result = s.selectedCharacter.value_or(std::string());
    // Written back so that a replacement becomes the stored selection for later calls.
    prefs.SetString(kSelectedCharacterKey, result);
    return result;
}

void MyPlayerInfo::SetSelectedCharacter(const std::string& catName) {
    S().selectedCharacter = catName;
    // Must precede Upload, because the record takes its cat from SelectedCharacter, which reads
    // this preference. A cat that is not owned is replaced there by an owned one, if one is found.
    PrefsStorage::Instance().SetString(kSelectedCharacterKey, catName);
    Upload(false);
    S().SelectedCharacterChanged.Raise();
}

// Returns null when no name is selected, when the inventory does not find the item, or when it is
// not a CatItem.
std::shared_ptr<CatItem> MyPlayerInfo::SelectedCatItem() {
    const std::string name = SelectedCharacter();
    if (name.empty()) return nullptr;
    auto item = InventoryManager::Instance().Find(ItemParams::Create(ItemType::Cat, name));
    return std::dynamic_pointer_cast<CatItem>(item);
}

std::vector<int32_t> MyPlayerInfo::SelectedCatAbilities() {
    std::vector<int32_t> ids;
    auto cat = SelectedCatItem();
    if (!cat) return ids;
    auto* slot = ProgressSlotRegistry::GetAs<AbilitiesSlot>(ProgressSlotId::EquippedAbilities);
    // The ids keep the order in which they were equipped, as the slot's set preserves insertion
    // order.
    for (int32_t id : slot->GetAbilities(cat->Id())) ids.push_back(id);
    return ids;
}

// Kept in memory and not in the preferences, unlike CurrentSkin, so it starts empty in a new
// world.
const std::string& MyPlayerInfo::SelectedSkin() { return S().selectedSkin; }
void MyPlayerInfo::SetSelectedSkin(const std::string& skin) { S().selectedSkin = skin; }

std::string MyPlayerInfo::CurrentSkin() {
    auto& s = S();
    auto& prefs = PrefsStorage::Instance();
    // The stored skin is checked against the owned skins on every read, so one that is no longer
    // owned falls back to the empty text.
    const std::string stored = prefs.GetStringOrEmpty(kCurrentSkinKey);
    s.currentSkin = std::string();
    if (!stored.empty()) {
        for (const auto& skin : InventoryManager::Instance().GetOwnedItems(ItemType::CatSkin, 0)) {
            if (skin && skin->Name() == stored) {
                s.currentSkin = stored;
                prefs.SetString(kCurrentSkinKey, stored);
                return stored;
            }
        }
    }
    // Clearing the preference also means the error below is logged once per bad value, since the
    // next read finds it empty.
    prefs.SetString(kCurrentSkinKey, "");
    // The empty text is the character's default look, which every player may wear; only a stored
    // skin that is not owned is an error.
    if (!stored.empty()) Engine::Debug::LogError("There is no valid skin to select to player!!!! FUCK THIS !");
    return std::string();
}

void MyPlayerInfo::SetCurrentSkin(const std::string& skin) {
    S().currentSkin = skin;
    Engine::Debug::Log("set current skin " + skin);
    // Stored before Upload, because the record reads it back through CurrentSkin. Listeners hear
    // of the change through the same event as a change of cat.
    PrefsStorage::Instance().SetString(kCurrentSkinKey, skin);
    Upload(false);
    S().SelectedCharacterChanged.Raise();
}

// ---- the public record ----

Json MyPlayerInfo::CatsSummary() {
    Json cats = Json::array();
    for (const auto& cat : OwnedCats()) {
        cats.push_back(Json{{"i", cat->Id()}, {"l", cat->Level()}, {"t", cat->Trophies()}, {"r", cat->Rank()}});
    }
    // The entry with id 0 carries the player's total trophies and has no level or rank.
    cats.push_back(Json{{"i", 0}, {"t", Trophies()}});
    return cats;
}

Json MyPlayerInfo::BuildRecord() {
    const int32_t kills = Statistic("k"), deaths = Statistic("dt");
    const int32_t victories = Statistic("v"), battles = Statistic("b");
    // With no deaths the ratio is the kill count itself: 5 kills and 0 deaths give 5, and 7 kills
    // to 3 deaths give 2.33. The cast prevents integer division.
    const double kd = deaths == 0 ? kills : Round2(static_cast<double>(kills) / deaths);
    const double wl = battles == 0 ? victories : Round2(static_cast<double>(victories) / battles);
    Json record = Json::object();
    // Building the record may have side effects: Nickname can assign a default, and the cat and
    // skin getters can rewrite their preferences.
    record["nick"] = PlayerInfoSlot::CutToUtf16Units(Nickname(), kRecordNickUnits);
    record["level"] = Level();
    record["experience"] = Experience();
    record["currentcat"] = SelectedCharacter();
    // This is the in-memory skin; the "skin" entry further down holds the stored one, checked for
    // ownership.
    record["currentskin"] = SelectedSkin();
    record["hr"] = HighestTrophies();
    record["hsr"] = SeasonHighestTrophies();
    record["v"] = victories;
    record["k"] = kills;
    record["kd"] = kd;
    record["wl"] = wl;
    record["a"] = AvatarId();
    if (Core::Defs::IsVerboseLogging) record["developer"] = 1;
    record["cats"] = CatsSummary();
    record["skin"] = CurrentSkin();
    return record;
}

void MyPlayerInfo::Upload(bool full) {
    SetUp();
    auto* socket = WebSocketManager::Instance();
    // Nothing is queued while the socket is not ready. The saved copy stays as it was, so a later
    // partial upload still finds the change.
    if (!socket || !socket->IsReady()) return;
    Json record = BuildRecord();
    if (!full) {
        // Compared with what was confirmed and not with what was last sent, so a change still
        // awaiting its reply is sent again.
        record = S().saved->Diff(record);
        if (record.empty()) return;
    }
    // The payload gets its own copy, because the record itself is moved into the pending map
    // below.
    auto payload = std::make_shared<Json>(record);
    const int32_t id = socket->Send("update_player", payload);
    // Keeps what was sent under its request id until the reply arrives; ids below 1 are not
    // tracked.
    if (id >= 1) S().pendingUploads[id] = std::move(record);
}

void MyPlayerInfo::OnUploadReply(const Json* reply) {
    if (!reply) return;
    auto& s = S();
    std::optional<int32_t> id;
    bool failed = !reply->is_object() || reply->contains("err_code");
    if (!failed) {
        auto r = reply->find("req_id");
        if (r != reply->end()) {
            id = Engine::IntegerOf<int32_t>(*r);
            // The request id may also come back as text, so a string is parsed when no integer is
            // found.
            if (!id && r->is_string()) id = Engine::ParseIntegerAnyStyle<int32_t>(r->get<std::string>());
        }
    }
    auto pending = id ? s.pendingUploads.find(*id) : s.pendingUploads.end();
    if (failed || pending == s.pendingUploads.end()) {
        // After an error or an unknown id, the copy is reloaded from the store and every pending
        // upload is forgotten. If 4 and 5 are pending and an error arrives, a later reply to 5
        // finds no entry and ends here again.
        s.saved.emplace();
        s.pendingUploads.clear();
        return;
    }
    // Only now does the sent data count as confirmed; Merge also writes it to the store. Other
    // pending uploads stay in place.
    s.saved->Merge(pending->second);
    s.pendingUploads.erase(pending);
}

Json MyPlayerInfo::SavedPublicRecord() {
    // Takes a fresh copy from the store, while the scores added below come from the present
    // inventory, keyed by cat id with "0" for the total.
    Json record = PlayerDataDiffStore().AsTextKeyed();
    Json scores = Json::object();
    for (const auto& cat : OwnedCats()) scores[std::to_string(cat->Id())] = cat->Trophies();
    scores["0"] = Trophies();
    record["scores"] = std::move(scores);
    return record;
}

// Refers to the live map, which changes with uploads, replies and sign-ins.
const std::map<int32_t, Json>& MyPlayerInfo::PendingUploads() { return S().pendingUploads; }

PlayerDataDiffStore& MyPlayerInfo::SavedCopy() {
    SetUp();
    return *S().saved;
}

// ---- trophies and levels ----

void MyPlayerInfo::RecalculateTrophies() {
    SetUp();
    auto& inventory = InventoryManager::Instance();
    const int64_t held = OwnedCount(kTrophiesId);
    // Summed in 64 bits so that many cats cannot overflow the total; the difference must then fit
    // 32 bits or nothing is changed.
    int64_t sum = 0;
    for (const auto& cat : OwnedCats()) sum += cat->Trophies();
    if (held == sum) return;
    const auto difference = Engine::CheckedIntegerCast<int32_t>(sum > held ? sum - held : held - sum);
    if (!difference) {
        Engine::Debug::LogError("[MyPlayerInfo] trophy difference out of range");
        return;
    }
    // The count is positive either way: 120 held against a sum of 150 obtains 30, and 150 held
    // against 120 spends 30.
    auto item = ItemParams::Create(kTrophiesId, *difference);
    if (held < sum) inventory.Obtain(item, nullptr, ItemObtainSource::RecalculateTrophy);
    else inventory.Spend(item, ItemSpendReason::RecalculateTrophy);
    Upload(false);
}

bool MyPlayerInfo::TryLevelUp() {
    const auto balance = ItemEnvironment::Current().PlayerLeveling();
    const int32_t level = Level();
    // Checked before the row is fetched, so the table is not asked for a level at or beyond the
    // maximum.
    if (level >= balance->maxLevel) return false;
    const auto& row = balance->levels.Get(level);
    if (Experience() < row.exp) return false;

    auto& inventory = InventoryManager::Instance();
    auto& sync = ProgressSyncManager::Instance();
    // Groups the inventory changes up to EndChanges. There is no return in between, and a new
    // early exit would have to close the group first.
    sync.BeginChanges(ProgressOperation::LevelUp);
    LevelUpResult result;
    // Created just to learn the item's maximum count; without an item the maximum is 0 and no
    // cards are given.
    const auto vacantCards = inventory.CreateItem(*ItemParams::Create(kVacantCardsId));
    const int32_t cardMax = vacantCards ? vacantCards->MaxCount() : 0;
    const int32_t cardRoom = std::max(0, cardMax - OwnedCount(kVacantCardsId));
    // Cards are cut to the room left: with a maximum of 50, 48 owned and 5 in the row, 2 are
    // given. Room is never negative, which keeps the clamp bounds valid.
    const std::pair<int32_t, int32_t> rewards[] = {{kGemsId, row.gems},
                                                   {kVacantCardsId, std::clamp(row.cards, 0, cardRoom)}};
    for (const auto& [id, count] : rewards) {
        if (count < 1) continue;
        auto reward = ItemParams::Create(id, count);
        auto item = inventory.CreateItem(*reward);
        // A reward that cannot be added or obtained is skipped, so the result lists what was
        // really received and the level-up still goes on.
        if (!item || !item->CanAdd()) continue;
        if (!inventory.Obtain(reward, nullptr, ItemObtainSource::LevelUp)) continue;
        (id == kGemsId ? result.gems : result.cards) = count;
        result.rewards.push_back(reward);
    }
    inventory.Obtain(ItemParams::Create(kLevelId, 1), nullptr, ItemObtainSource::LevelUp);
    // Read again after the level item was obtained, so the result and the analytics carry the new
    // level.
    result.level = Level();
    Analytics::AnalyticsEvents::SendLevelUp(Analytics::InhouseAnalytics::Instance(), result.gems, result.cards, result.level);
    // Closed before the event and the upload, so listeners run outside the group of changes.
    sync.EndChanges();
    S().LeveledUp.Raise(result);
    Upload(false);
    return true;
}

// These accessors return the current world's events, so a subscription made through them does not
// reach another world.
Engine::Event<>& MyPlayerInfo::NicknameChanged() { return S().NicknameChanged; }
Engine::Event<int32_t>& MyPlayerInfo::AvatarChanged() { return S().AvatarChanged; }
Engine::Event<>& MyPlayerInfo::SelectedCharacterChanged() { return S().SelectedCharacterChanged; }
Engine::Event<const LevelUpResult&>& MyPlayerInfo::LeveledUp() { return S().LeveledUp; }

}  // namespace Quillory::Player
