/*
 * Feeds lines of log text to WithoutUserInfo and compares each result with what may be shown.
 */
#include "engine/core/strings.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Strings, ALogLineShowsNoUserPartOfAnyAddressInItButKeepsMailboxesAndPaths) {
  // The cut reaches to the last '@' before the path, so "a@b@host:8" leaves "host:8". An '@' in a
  // query, a file path or a mailto address stays.
  const std::pair<std::string_view, std::string_view> lines[] = {
      {"GET http://ann:pw@host/a failed", "GET http://host/a failed"},
      {"from 'https://a@b@host:8/x?u=c@d' and HTTP://ann@[::1]/", "from 'https://host:8/x?u=c@d' and HTTP://[::1]/"},
      {"base=ann:pw@127.0.0.1:8000/cdn", "127.0.0.1:8000/cdn"},
      {"at http:/ann:pw@host or //ann:pw@host", "at http:/host or //host"},
      {"a list: http://ann@x/,ftp://bob:pw@y/", "a list: http://x/,ftp://y/"},
      {"Opening mailto:support@example.net?subject=Hi", "Opening mailto:support@example.net?subject=Hi"},
      {"Cannot delete /data/files/a@2x.png: busy", "Cannot delete /data/files/a@2x.png: busy"},
  };
  for (const auto& [line, shown] : lines) EXPECT_EQ(WithoutUserInfo(line), shown) << line;
}

}  // namespace
}  // namespace engine
