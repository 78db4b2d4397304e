#include "engine/store/prefs.h"

#include <csignal>

#include "engine/store/files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using PrefsTest = EngineTest;

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossARestartAndAWipe) {
  const Prefs::Values expected = {
      {"int", -7}, {"float", 1.f}, {"digits", "12"}, {"'; DROP TABLE preferences;", std::string("a\0é", 4)}};
  Prefs::SetString("int", "replaced");
  Prefs::SetInt("int", -7);
  Prefs::SetFloat("float", 1);
  Prefs::SetString("digits", "12");
  Prefs::SetString("'; DROP TABLE preferences;", std::string("a\0é", 4));
  Prefs::SetInt("deleted", 1);
  Prefs::DeleteKey("deleted");
  files::EmptyFolder(files::AppDataFolder());
  Restart();

  EXPECT_EQ(Prefs::All(), expected);
  EXPECT_EQ(Prefs::GetInt("int"), -7);
  EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
  EXPECT_FALSE(Prefs::HasKey("deleted"));
}

TEST_F(PrefsTest, AValueSurvivesAKill) {
  EXPECT_EXIT((Prefs::SetInt("animals-level-1", 1), std::raise(SIGKILL)), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Prefs::GetInt("animals-level-1"), 1);
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
  const files::Path file = dataDir.Path() / "preferences.db";
  constexpr std::size_t kPageBytes = 4096;
  for (const auto& [soundBytes, aside] : {std::pair{std::size_t{0}, ".damaged"}, {kPageBytes, ".damaged-2"}}) {
    Prefs::SetInt("key", 1);
    Quit();
    const std::string damaged = files::Read(file)->substr(0, soundBytes) + std::string(kPageBytes, 'x');
    files::Write(file, damaged);
    Restart();

    EXPECT_TRUE(Prefs::All().empty());
    EXPECT_EQ(files::Read(file.string() + aside), damaged);
  }
}

TEST_F(PrefsTest, AFolderThatCannotBeWrittenIsReported) {
  settings.dataDir /= "a-file";
  files::Write(settings.dataDir, "");
  Restart();
  EXPECT_THROW(Prefs::Open(), std::runtime_error);
}

}  // namespace
}  // namespace engine
