/*
 * Starts the driver as a child process, takes away the reader of its log or answers, and checks
 * how it ends. Where saved state matters, a second process opens the same data folder and its
 * preferences are compared with those the first reported. The first must have ended by then, so
 * the wait comes before the comparison.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "support/drive_process.h"
#include "support/temp_dir.h"

namespace {

using Errors = DriveProcess::Surroundings::Errors;

constexpr std::string_view kStep = R"({"do":"step","frames":600})";
constexpr std::string_view kPrefs = R"({"do":"prefs"})";

// The exit code has a meaning only when the process exited by itself, so a death by signal already
// fails the first half.
bool EndedNormally(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

std::string StoredPrefs(const TempDir& data) {
  DriveProcess next({"--data-dir", data.Path().string()});
  return next.Ask(kPrefs);
}

// The log says a good deal while the game starts, all of it lost here.
TEST(Streams, TheDriverPlaysOnWhenNobodyCanReadItsLog) {
  for (const Errors errors : {Errors::Closed, Errors::Unheard}) {
    const TempDir data;
    DriveProcess drive({"--data-dir", data.Path().string(), "--verbose"}, {.errors = errors});
    EXPECT_THAT(drive.Ask(kStep), testing::HasSubstr(R"("scene":"MainMenu)"));
    const std::string prefs = drive.Ask(kPrefs);
    EXPECT_TRUE(EndedNormally(drive.Wait())) << int(errors);
    EXPECT_EQ(StoredPrefs(data), prefs) << int(errors);
  }
}

TEST(Streams, ARefusalThatNobodyHearsStillEndsWithItsExitCode) {
  const TempDir data;
  DriveProcess drive({"--data-dir", data.Path().string(), "--size", "12"}, {.errors = Errors::Unheard});
  const int status = drive.Wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
}

// With its input still open: nobody would ever close it.
TEST(Streams, TheDriverEndsAsAtTheEndOfItsInputOnceNobodyReadsItsAnswers) {
  const TempDir data;
  DriveProcess drive({"--data-dir", data.Path().string()});
  // The comma runs the step first and keeps only the second answer.
  const std::string prefs = (drive.Ask(kStep), drive.Ask(kPrefs));
  drive.StopListening();
  // This gives the driver one more answer to write after its reader has gone.
  drive.Tell(kStep);
  EXPECT_TRUE(EndedNormally(drive.AwaitEnd()));
  EXPECT_EQ(StoredPrefs(data), prefs);
}

}  // namespace
