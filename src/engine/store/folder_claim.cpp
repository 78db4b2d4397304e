#include "engine/store/folder_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/settings.h"
#include "engine/store/files.h"

namespace engine {
namespace {

constexpr const char* kLockName = "lock";
constexpr mode_t kPermissions = 0644;

class FolderClaim {
 public:
  FolderClaim() {
    files::CreateFolder(folder);
    const std::filesystem::path lock = folder / kLockName;
    // Not handed down to the programs that the game starts, which would otherwise keep the claim after it ends.
    _descriptor = open(lock.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, kPermissions);
    if (_descriptor < 0) throw std::runtime_error("Cannot write " + lock.string() + ": " + ErrorText(errno));
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    if (error == EWOULDBLOCK) {
      close(_descriptor);
      throw std::runtime_error("Another copy of the game is using " + folder.string());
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

  int _descriptor = -1;
};

}  // namespace

std::filesystem::path ClaimedDataFolder() { return Service<FolderClaim>().folder; }

}  // namespace engine
