/*
 * Drives a scene of storage buttons whose results are written to a label. Awake derives one key
 * and uses it for both the scene's own text codec and the shared store. The encrypt button leaves
 * its result in last_ for the decrypt button, and the preference buttons likewise write and then
 * read the same two entries. Each handler calls Begin before its first Line.
 */
#include "devtools/StorageDemo.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "core/platform/AppShutdown.h"
#include "net/storage/Aead.h"
#include "net/storage/InstallTimeKeySource.h"
#include "net/storage/PrefsStorage.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "net/storage/StringValueCodec.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "platform/ui/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Label.h"
#include "ui/WidgetExtensions.h"

namespace Quillory {

namespace {
// The associated data every encryption and decryption of the scene passes.
constexpr std::array<uint8_t, 3> kAd{0x01, 0x02, 0x03};

// The folder that holds the preferences file, which is also where the install time is looked up.
std::filesystem::path DataFolder() { return Engine::PlayerPrefs::Current().File().parent_path(); }
}  // namespace

// Both are defined here because the header only forward-declares StringValueCodec, and destroying
// a unique_ptr needs the complete type.
StorageDemo::StorageDemo() = default;
StorageDemo::~StorageDemo() = default;

void StorageDemo::Register(Engine::ComponentRegistry& registry) {
    registry.Register<StorageDemo>("StorageDemo").Reference("_outputText", &StorageDemo::_outputText);
}

// The bytes 0x01 and 0xAB give "01-AB"; an empty vector gives an empty string. The buffer has room
// for two digits and the terminator.
std::string StorageDemo::Hex(const std::vector<uint8_t>& bytes) {
    std::string out;
    char pair[4];
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
        if (i) out += '-';
        out += pair;
    }
    return out;
}

void StorageDemo::Awake() {
    Engine::Debug::Log("[StorageDemo.Awake]");
    int64_t time = 0;
    std::string reason;
    // If the install time can't be read, the key comes from the password derivation instead, so
    // the scene still has a key to work with.
    const auto key = InstallTimeKeySource::TryGetFirstInstallTime(DataFolder(), time, reason)
                         ? Storing::StorageKeyDerivation::FromInstallTime(time)
                         : Storing::StorageKeyDerivation::FromPassword({});
    aead_ = std::shared_ptr<Aead>(Aead::Create(key));
    strings_ = std::make_unique<StringValueCodec>(aead_);
    Storager::TryInitialize(key);
}

void StorageDemo::OnDestroy() {
    // The codec was built on the cipher, so it is released before the cipher is disposed. The
    // check covers a scene destroyed before Awake created one.
    strings_.reset();
    if (aead_) aead_->Dispose();
}

void StorageDemo::Update() {
    if (Gui::Input::Of(*world()).GetKeyUp(Gui::KeyCode::Escape)) ZAZozidur::AppShutdown::Quit();
}

// Empties the stored text only; the label keeps its old contents until the next Line.
void StorageDemo::Begin(const char* tag) {
    output_.clear();
    Engine::Debug::Log(tag);
}

// Resends the whole accumulated text each time, because the label is set and not appended to.
void StorageDemo::Line(const std::string& line) {
    output_ += line + "\n";
    UI::WidgetExtensions::SetText(_outputText.Get(), output_);
}

void StorageDemo::OnEncryptButton() {
    constexpr const char* kTag = "[StorageDemo.EncryptString]";
    Begin(kTag);
    const std::string text = kText;
    // The buffer starts at the largest size the text could need and is cut to the bytes actually
    // written, so no unused tail gets into the hex output or last_.
    std::vector<uint8_t> blob(strings_->MaxCiphertextLength(text));
    size_t written = 0;
    strings_->Encrypt(text, blob, written, kAd);
    blob.resize(written);
    Line(std::string(kTag) + " plaintext: " + text);
    Line(std::string(kTag) + " bytesWritten: " + std::to_string(written) + ", nonceCiphertextTagString: " + Hex(blob));
    // Moved only after the hex line has been built, since the move empties blob.
    last_ = std::move(blob);
}

void StorageDemo::OnDecryptButton() {
    constexpr const char* kTag = "[StorageDemo.DecryptString]";
    Begin(kTag);
    // Nothing has been encrypted yet in this scene.
    if (!last_) {
        Line(std::string(kTag) + " _nonceCiphertextTag: null");
        return;
    }
    Line(std::string(kTag) + " Count: " + std::to_string(last_->size()) + ", _nonceCiphertextTag: " + Hex(*last_));
    std::string text;
    // The associated data must match what was passed at encryption, or authentication fails and
    // the failure line is shown.
    if (strings_->TryDecrypt(*last_, text, kAd)) {
        Line(std::string(kTag) + " plaintextString: " + text);
    } else {
        Line(std::string(kTag) + " Failed to decrypt");
    }
}

void StorageDemo::OnEncryptPrefsButton() {
    constexpr const char* kTag = "[StorageDemo.EncryptPrefs]";
    Begin(kTag);
    auto& prefs = PrefsStorage::Instance();
    const auto now = std::chrono::system_clock::now();
    const auto seconds = static_cast<int32_t>(std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
    // Asks whether the entry exists before writing it, so the line tells about an earlier save and
    // not about this one. The string entry below follows the same order.
    Line(std::string(kTag) + " int32Key: SetInt32, int32Value: " + std::to_string(seconds) +
         ", containsInt32: " + (prefs.HasInt32("SetInt32") ? "True" : "False"));
    prefs.SetInt32("SetInt32", seconds);
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    char date[32];
    std::strftime(date, sizeof date, "%B %d", &local);
    Line(std::string(kTag) + " stringKey: SetString, stringValue: " + date +
         ", containsString: " + (prefs.HasString("SetString") ? "True" : "False"));
    prefs.SetString("SetString", date);
    prefs.Save();
}

void StorageDemo::OnDecryptPrefsButton() {
    constexpr const char* kTag = "[StorageDemo.DecryptPrefs]";
    Begin(kTag);
    auto& prefs = PrefsStorage::Instance();
    // An entry that was never written shows as -1.
    Line(std::string(kTag) + " int32Key: SetInt32, int32Value: " + std::to_string(prefs.GetInt32OrDefault("SetInt32", -1)));
    Line(std::string(kTag) + " stringKey: SetString, stringValue: " + prefs.GetStringOrEmpty("SetString"));
}

void StorageDemo::OnInstallTimeButton() {
    constexpr const char* kTag = "[StorageDemo.GetInstallTime]";
    Begin(kTag);
    int64_t ms = 0;
    std::string reason;
    if (!InstallTimeKeySource::TryGetFirstInstallTime(DataFolder(), ms, reason)) {
        Line(std::string(kTag) + " errorMessage: " + reason);
        return;
    }
    // Whole seconds only: 61999 ms becomes 61 s and is shown as 1970-01-01 00:01:01Z.
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%SZ", &utc);
    Line(std::string(kTag) + " milliseconds: " + std::to_string(ms) + ", installTimeUtc: " + stamp);
}

}  // namespace Quillory

namespace Quillory {

// Names must match exactly; an unknown one returns false and runs nothing.
bool StorageDemo::InvokeClick(std::string_view method) {
    if (method == "OnEncryptButton") OnEncryptButton();
    else if (method == "OnDecryptButton") OnDecryptButton();
    else if (method == "OnEncryptPrefsButton") OnEncryptPrefsButton();
    else if (method == "OnDecryptPrefsButton") OnDecryptPrefsButton();
    else if (method == "OnInstallTimeButton") OnInstallTimeButton();
    else return false;
    return true;
}

}  // namespace Quillory
