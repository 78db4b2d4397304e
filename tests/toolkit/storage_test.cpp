/*
 * Checks that preferences, JSON and pictures are kept under the expected keys and paths, and that
 * failures leave earlier data alone. Values go in through the toolkit's storage classes and are
 * often read back through the engine's own Prefs and files, which pins the stored form as well as
 * the round trip. Changing a key or path format would therefore fail here, as it would lose what
 * users have already saved.
 */
#include "engine/store/disk_faults.h"
#include "engine/store/files.h"
#include "engine/store/prefs.h"
#include "support/engine_test.h"
#include "toolkit/actions_utils.h"
#include "toolkit/app_player_prefs.h"
#include "toolkit/app_storage.h"

using namespace engine;
using namespace VantoroUtils::VTToolkitUtilities::AppUtils::Storage;
using enum AppSection;
using enum AppStorageKey;
using EngineUtils::ActionsUtils;
using StorageTest = EngineTest;

TEST_F(StorageTest, PreferencesOutliveTheRunUnderTheirFullKeys) {
  AppPlayerPrefs::SetFloat(Core, MusicVolume, 0.5f);
  AppPlayerPrefs::AddString(Parental, ImagesMd5, "abc");
  AppPlayerPrefs::AddString(Parental, ImagesMd5, "def");
  Restart();
  EXPECT_EQ(Prefs::GetFloat("Vantoro-[VantoroPictureBook]-[Core]-[MusicVolume]-[]"), 0.5f);
  // AddString appends and ends each entry with a comma, so the list has a trailing one.
  EXPECT_EQ(AppPlayerPrefs::GetString(Parental, ImagesMd5), "abc,def,");
  // This key was never set, so the caller's default of 1 comes back, and it is logged like a
  // stored value.
  EXPECT_EQ(AppPlayerPrefs::GetFloat(Core, SfxVolume, 1), 1);
  EXPECT_EQ(Logged("=[GetFloat]= Key: Vantoro-[VantoroPictureBook]-[Core]-[SfxVolume]-[] value: 1"), 1);
}

TEST_F(StorageTest, AFailedSaveKeepsTheOlderFileAndIsNotCalledCreated) {
  EXPECT_FALSE(AppStorage::LoadJSON(Parental, "Data"));
  EXPECT_TRUE(AppStorage::SaveJSON(Parental, "Data", "[1]"));
  DiskFaults disk;
  disk.SetFull(true);
  EXPECT_FALSE(AppStorage::SaveJSON(Parental, "Data", "[2]"));
  EXPECT_EQ(AppStorage::LoadJSON(Parental, "Data"), "[1]");
  // The name is lowered on its way to the disk: "Data" in Parental becomes parental/data.json.
  EXPECT_EQ(files::Read(files::AppDataFolder() / "parental/data.json"), "[1]");
  // One message for two saves: the failed one must not log it.
  EXPECT_EQ(Logged("Json file created at: "), 1);
}

TEST_F(StorageTest, ANameCannotLeaveItsSection) {
  // Lies one level above the section's folder and really exists, so a load that escaped would find
  // it and fail the test.
  files::Write(files::AppDataFolder() / "secret.json", "{}");
  AppStorage::SaveJSON(Parental, "data", "{}");
  // Two ways out of the folder: climbing by a relative path, and an absolute path. The extension
  // is left off because the storage adds it.
  for (const std::string& name : {std::string("../secret"), (files::AppDataFolder() / "secret").string()}) {
    EXPECT_FALSE(AppStorage::SaveJSON(Parental, name, "overwritten")) << name;
    EXPECT_FALSE(AppStorage::LoadJSON(Parental, name)) << name;
  }
}

TEST_F(StorageTest, PicturesComeBackNamedAndDamagedOnesCountAsAbsent) {
  const Color32 red{255, 0, 0, 255};
  const files::Path file = files::AppDataFolder() / "parental/icon.2x.png";
  AppStorage::SaveTexture2D(Parental, "Icon.2x", *Texture::Create(Bitmap(3, 5, red)));
  const auto texture = AppStorage::LoadTexture2D(Parental, "Icon.2x");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->name, "Icon.2x");
  // The last pixel of the 3 by 5 picture, so a cropped or shrunken result would not pass.
  EXPECT_EQ(texture->Pixels().At(2, 4), red);
  // LoadPNG takes the name from the file and cuts it at the first dot, while LoadTexture2D keeps
  // the name it was asked for.
  EXPECT_EQ(ActionsUtils::LoadPNG(file)->name, "icon");

  files::Write(file, "<html>");
  EXPECT_FALSE(AppStorage::LoadTexture2D(Parental, "Icon.2x"));
  EXPECT_FALSE(ActionsUtils::LoadPNG(file));
}

// The worker encodes a copy of the pixels taken when the save is asked for, into the file that a save here writes.
TEST_F(StorageTest, APictureSavedOnAWorkerIsStoredAsItWasWhenAsked) {
  struct Change {
    const char* name;
    std::shared_ptr<Texture> texture;
    std::function<void(Texture&)> change;
  };
  const Change changes[] = {
      {"painted", Texture::Create(Bitmap(1024, 1024, {255, 0, 0, 255})),
       [](Texture& texture) {
         std::ranges::fill(texture.Edit().pixels, Color32{0, 0, 255, 255});
       }},
      {"freed", Texture::Load("levels/space-level-1/colour"), [](Texture& texture) { texture.ReleasePixels(); }},
  };
  const Tracked owner;
  for (const auto& [name, texture, change] : changes) {
    SCOPED_TRACE(name);
    // Copied before the change below, as the reference for what the worker should have stored.
    const Bitmap asked = texture->Pixels();
    // Empty until the callback runs, which tells a callback that never came from one that reported
    // failure.
    std::optional<bool> stored;
    AppStorage::SaveTexture2DOnWorker(owner, Parental, name, *texture, [&](bool isStored) { stored = isStored; });
    // Comes right after the request and before any Step, so a worker reading the live texture
    // could meet blue or released pixels.
    change(*texture);
    Step();
    EXPECT_EQ(stored, true);
    ASSERT_TRUE(AppStorage::SaveTexture2D(Parental, "here", *Texture::Create(asked)));
    // Not compared by EXPECT_EQ, which would print megabytes.
    EXPECT_TRUE(files::Read(*AppStorage::GetTexturePath(Parental, name)) ==
                files::Read(*AppStorage::GetTexturePath(Parental, "here")));
  }
}
