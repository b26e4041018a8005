#pragma once
#include <filesystem>

#include "InventoryFixture.h"
#include "bootstrap/Bootstrap.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"

// The inventory world with the shipped templates and every component registered.
class ProgressScreensFixture : public InventoryFixture {
  protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        Bootstrap::RegisterAllComponents(tw.world().Registry());
    }
};
