#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace EngineUtils {

// Writes files on threads of their own, so that a large one does not hold up a frame. Quitting waits for them.
class BigFileTransfer : public engine::Component {
 public:
  // Runs on the writing thread, so it must not touch the engine or the scene.
  using OnWriteComplete = std::function<void(bool success)>;

  // The one created last.
  static inline engine::Ref<BigFileTransfer> instance;

  // Writes to one path happen in the order asked for, and each reports. Main thread only; it needs no instance.
  static void WriteAllBytesAsync(std::string data, const std::string& savePath, OnWriteComplete callback = {});

 protected:
  void Created() override;

 private:
  class Writes;
  static constexpr bool log = false;
};

}  // namespace EngineUtils
