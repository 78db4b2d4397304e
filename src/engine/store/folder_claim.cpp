#include "engine/store/folder_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/store/files.h"

namespace engine {
namespace {

constexpr const char* kLockName = "lock";
constexpr mode_t kPermissions = 0644;

class FolderClaim {
 public:
  FolderClaim() {
    if (const auto why = files::CreateFolderOrSayWhy(folder)) {
      throw std::runtime_error("Cannot make " + Quoted(folder.string()) + ": " + *why);
    }
    OpenLock(folder / kLockName);
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    if (error == EWOULDBLOCK) {
      close(_descriptor);
      throw std::runtime_error("Another copy of the game is using " + Quoted(folder.string()));
    }
    // A file system without locks should not keep the game from starting.
    log::Warning("Cannot claim {} for this copy of the game: {}", folder.string(), ErrorText(error));
  }
  FolderClaim(const FolderClaim&) = delete;
  FolderClaim& operator=(const FolderClaim&) = delete;
  ~FolderClaim() { close(_descriptor); }

  const std::filesystem::path folder = Settings::Current().dataDir;

 private:
  static std::string ErrorText(int error) { return std::generic_category().message(error); }

  // Anything else that stands there is refused: a link may lead out of the folder, and opening a pipe waits for a
  // writer.
  void OpenLock(const std::filesystem::path& lock) {
    // Not handed down to the programs that the game starts, which would otherwise keep the claim after it ends.
    _descriptor = open(lock.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, kPermissions);
    if (const int error = errno; _descriptor < 0 && !MeansNoRegularFile(error)) {
      throw std::runtime_error("Cannot write " + Quoted(lock.string()) + ": " + ErrorText(error));
    }
    struct stat status {};
    if (_descriptor >= 0 && fstat(_descriptor, &status) == 0 && S_ISREG(status.st_mode)) return;
    if (_descriptor >= 0) close(_descriptor);
    throw std::runtime_error(Quoted(lock.string()) + " is not a regular file");
  }

  // What opening says of a link, a folder and a socket.
  static bool MeansNoRegularFile(int error) { return error == ELOOP || error == EISDIR || error == ENXIO; }

  int _descriptor = -1;
};

}  // namespace

std::filesystem::path ClaimedDataFolder() { return Service<FolderClaim>().folder; }

}  // namespace engine
