/*
 * Exercises three small demo components as their test scenes would: one encrypts and stores
 * values, one logs trigger contacts, one prints a type name. The tests call the button and trigger
 * handlers directly and compare the text in Output or in the log. In the storage test the order of
 * the presses matters, because decrypting uses what an earlier encryption left behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "devtools/CheckCollisionComponent.h"
#include "devtools/ObfuscationDemo.h"
#include "devtools/StorageDemo.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace {

using Quillory::StorageDemo;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(StorageDemo, DecryptsOnlyTheLastEncryptedValueAndReadsPrefsBeforeAnyWrite) {
    Testing::TempDir dir{"quil-storage-demo"};
    Testing::TestWorld tw;
    // The preferences live in the temporary folder, so the first read finds no values written by
    // an earlier run.
    ASSERT_TRUE(Engine::PlayerPrefs::Current().Open(dir.path() / "prefs.sqlite3"));
    auto* demo = tw.world().CreateGameObject("StorageTest")->AddComponent<StorageDemo>();
    // Nothing has been encrypted yet, so there is no kept value, and the output says null instead
    // of failing.
    demo->OnDecryptButton();
    EXPECT_EQ(demo->Output(), "[StorageDemo.DecryptString] _nonceCiphertextTag: null\n");
    demo->OnDecryptPrefsButton();
    // A key that was never written reads as -1 for the integer and as empty text for the string.
    EXPECT_TRUE(Has(demo->Output(), "int32Key: SetInt32, int32Value: -1\n")) << demo->Output();
    EXPECT_TRUE(Has(demo->Output(), "stringKey: SetString, stringValue: \n")) << demo->Output();

    demo->OnEncryptButton();
    // Copied, because the next press changes the demo's output.
    const std::string first = demo->Output();
    demo->OnEncryptButton();
    const std::string second = demo->Output();
    // A fresh nonce each time: the kept value is the second one.
    ASSERT_NE(first, second);
    demo->OnDecryptButton();
    // The label with its colon and space is 26 characters long, so the text starts at the first
    // hex digit and runs to the end of the output. The search below drops the final character and
    // compares the rest.
    const auto hex = second.substr(second.find("nonceCiphertextTagString: ") + 26);
    EXPECT_TRUE(Has(demo->Output(), hex.substr(0, hex.size() - 1))) << "the second value is the one decrypted";
    EXPECT_TRUE(Has(demo->Output(), std::string("plaintextString: ") + StorageDemo::kText));

    demo->OnEncryptPrefsButton();
    EXPECT_TRUE(Has(demo->Output(), "containsInt32: False"));
    demo->OnDecryptPrefsButton();
    EXPECT_FALSE(Has(demo->Output(), "int32Value: -1")) << demo->Output();
}

TEST(StorageDemo, BytesShowAsUpperCaseHexPairs) {
    // A zero byte keeps both of its digits, and the dash stands only between bytes, so an empty
    // list gives no text at all.
    EXPECT_EQ(StorageDemo::Hex({0x00, 0xAB, 0x7f}), "00-AB-7F");
    EXPECT_EQ(StorageDemo::Hex({}), "");
}

TEST(CheckCollisionComponent, EachTriggerPhaseLogsOnceWithBothPaths) {
    Testing::TestWorld tw;
    auto* root = tw.world().CreateGameObject("Level");
    // Created under Level, so the path in the log lines has to show the parent too.
    auto* probe = tw.world().CreateGameObject("Probe", root->transform())->AddComponent<Quillory::CheckCollisionComponent>();
    // Two rounds of the same contacts still leave one line for each phase. The null collider must
    // be accepted, and Exit is not called, so its count stays 0.
    for (int i = 0; i < 2; ++i) {
        probe->OnTriggerEnter(nullptr);
        probe->OnTriggerStay(nullptr);
    }
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Log, "Enter: this: Level/Probe with: "), 1);
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Log, "Stay this: Level/Probe"), 1);
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Log, "Exit this: "), 0);
}

TEST(ObfuscationDemo, ShowsTheSubjectsRunTimeTypeName) {
    Testing::TestWorld tw;
    auto* demo = tw.world().CreateGameObject("NameTest")->AddComponent<Quillory::ObfuscationDemo>();
    // The demo writes its output while the world steps, so the text is read only afterwards.
    tw.Step();
    EXPECT_NE(demo->Output().find("TypeToBeObfuscated: Quillory::ObfuscationDemoSubject\n"), std::string::npos) << demo->Output();
    EXPECT_EQ(Quillory::ObfuscationDemoSubject::Instance().Name, "Default");
}

}  // namespace
