#include "core/bakery.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace baker {
namespace fs = std::filesystem;
namespace {

// What a job's last run was given and what it made. On disk: the version, then one output on each line.
struct Stamp {
  std::string version;
  std::vector<std::string> outputs;
};

Stamp ReadStamp(const Path& path) {
  const auto lines = Split(ReadFile(path), '\n');
  return lines.empty() ? Stamp{} : Stamp{lines.front(), {lines.begin() + 1, lines.end()}};
}

void WriteStamp(const Path& path, const Stamp& stamp) {
  std::string text = stamp.version + '\n';
  for (const auto& output : stamp.outputs) text += output + '\n';
  WriteFile(path, text);
}

std::string StampName(const Job& job) { return job.name + ".stamp"; }

std::string Version(const Job& job) {
  std::string hashes;
  for (const auto& input : job.inputs) hashes += Hash(input);
  return Hash(hashes);
}

void RemoveWithEmptyParents(const Path& folder, Path relative) {
  std::error_code notEmpty;
  while (!relative.empty() && fs::remove(folder / relative, notEmpty)) relative = relative.parent_path();
}

class Bakery {
 public:
  Bakery(const Path& folder, const Path& stampFolder) : _folder(folder), _stampFolder(stampFolder) {
    for (const auto& name : ListFiles(stampFolder)) _oldStamps[name] = ReadStamp(stampFolder / name);
  }

  void Update(const Job& job) {
    try {
      const std::string version = Version(job);
      const auto old = _oldStamps.find(StampName(job));
      const bool fresh = old != _oldStamps.end() && old->second.version == version && OutputsExist(old->second);
      Record(job, fresh ? old->second : Run(job, version), !fresh);
    } catch (const std::exception& error) {
      const std::lock_guard lock(_mutex);
      _result.errors.push_back(job.name + ": " + error.what());
    }
  }

  BakeResult Finish() {
    RemoveStale();
    std::ranges::sort(_result.errors);
    return _result;
  }

 private:
  bool OutputsExist(const Stamp& stamp) const {
    return std::ranges::all_of(stamp.outputs, [&](const auto& output) { return fs::exists(_folder / output); });
  }

  Stamp Run(const Job& job, const std::string& version) const {
    const Files files = job.make();
    const Path stampPath = _stampFolder / StampName(job);
    fs::remove(stampPath);  // Should the bake be interrupted, the old stamp must not vouch for new files.
    Stamp stamp{version};
    for (const File& file : files) {
      WriteFile(_folder / file.path, file.bytes);
      for (const auto& link : file.links) LinkFile(_folder / link, _folder / file.path);
      stamp.outputs.push_back(file.path);
      stamp.outputs.insert(stamp.outputs.end(), file.links.begin(), file.links.end());
    }
    WriteStamp(stampPath, stamp);
    return stamp;
  }

  void Record(const Job& job, const Stamp& stamp, bool ran) {
    const std::lock_guard lock(_mutex);
    _result.jobsRun += ran;
    if (!_stampNames.insert(StampName(job)).second) throw std::runtime_error("is listed twice");
    for (const auto& output : stamp.outputs) {
      if (!_result.versions.emplace(output, stamp.version).second) throw std::runtime_error(output + " is made twice");
    }
  }

  // A job that failed, or has gone from the list, cannot be told apart from here: while any job fails, both keep their
  // outputs and stamps for a later bake to judge. What the other jobs made and no longer make goes at once, for their
  // new stamps no longer name it.
  void RemoveStale() const {
    const bool failed = !_result.errors.empty();
    for (const auto& [name, stamp] : _oldStamps) {
      const bool gone = !_stampNames.contains(name);
      if (gone && failed) continue;
      for (const auto& output : stamp.outputs) {
        if (!_result.versions.contains(output)) RemoveWithEmptyParents(_folder, output);
      }
      if (gone) RemoveWithEmptyParents(_stampFolder, name);
    }
  }

  Path _folder;
  Path _stampFolder;
  std::map<std::string, Stamp> _oldStamps;
  std::mutex _mutex;
  std::set<std::string> _stampNames;
  BakeResult _result;
};

}  // namespace

BakeResult Bake(const Jobs& jobs, const Path& folder, const Path& stampFolder) {
  Bakery bakery(folder, stampFolder);
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) bakery.Update(jobs[i]);
  };
  std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::thread(work);
  for (auto& worker : workers) worker.join();
  return bakery.Finish();
}

}  // namespace baker
