/*
 * Makes one job for each score file and one for each line of the prompts table. The source text is
 * read while the jobs are added, because it is part of each job's inputs; parsing, performing,
 * speaking and encoding wait until the job's function is called.
 */
#include "sound/sound_jobs.h"

#include "sound/score.h"
#include "sound/speech.h"

namespace baker {
namespace {

constexpr float kMusicQuality = 0.4f;
constexpr float kSpeechQuality = 0.2f;
constexpr size_t kPromptsPerLanguage = 5;
constexpr size_t kFirstPromptColumn = 2;

File BakeScore(const Score& score) {
  // The score is performed and encoded once, under its first path; its other paths become links. A
  // score without a path would break front().
  File file{score.paths.front() + ".ogg", EncodeOgg(Perform(score), kMusicQuality)};
  for (size_t i = 1; i < score.paths.size(); ++i) file.links.push_back(score.paths[i] + ".ogg");
  return file;
}

Files BakeScores(const std::string& text) {
  Files files;
  for (const Score& score : ParseScores(text)) files.push_back(BakeScore(score));
  return files;
}

Files BakePrompts(const std::vector<std::string>& columns) {
  // A line holds the language code, the voice and five prompts, so exactly seven columns. Column 2
  // becomes title-1.ogg and column 6 title-5.ogg.
  if (columns.size() != kFirstPromptColumn + kPromptsPerLanguage) throw std::runtime_error("five prompts are needed");
  const std::string &code = columns[0], &voice = columns[1];
  Files files;
  for (size_t i = 0; i < kPromptsPerLanguage; ++i) {
    files.push_back({"localization/" + code + "/title-" + std::to_string(i + 1) + ".ogg",
                     EncodeOgg(Speak(voice, columns[kFirstPromptColumn + i]), kSpeechQuality)});
  }
  return files;
}

}  // namespace

void AddSoundJobs(Jobs& jobs, const Path& assets) {
  const Path folder = assets / "sounds";
  for (const std::string& name : ListFiles(folder)) {
    if (!name.ends_with(".score")) continue;
    const std::string text = ReadFile(folder / name);
    jobs.push_back({"sounds/" + name, {text, Recipe("sound")}, [=] { return BakeScores(text); }});
  }
  for (const std::string& line : Split(ReadFile(folder / "prompts.tsv"), '\n')) {
    if (line.empty() || line.starts_with('#')) continue;
    const auto columns = Split(line, '\t');
    // The columns are counted inside the job, so a malformed line fails there and does not stop
    // the adding of jobs. The copies made by [=] outlive this loop.
    jobs.push_back({"prompts in " + columns[0], {line, Recipe("sound")}, [=] { return BakePrompts(columns); }});
  }
}

}  // namespace baker
