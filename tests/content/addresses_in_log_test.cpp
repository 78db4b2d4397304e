// A service address may carry a user and password; whatever logs an address logs it without them.
#include "support/delivery_fixture.h"

using namespace engine;

namespace {

// Ends with the at sign that separates it from the host, so it can be inserted as it stands.
constexpr const char* kUserPart = "zoe.k:s3cret@";

class AddressesInTheLog : public DeliveryTest {
 protected:
  // Puts the user part both into the configured address and into the addresses that the meta
  // document hands out, then prepares a failure for each kind of content.
  AddressesInTheLog() {
    settings.services = WithUserPart(server.Url());
    const std::string meta = fmt::format(R"({{"md5": "v1", "root": "{}", "data": "{}"}})",
                                         WithUserPart(server.Url("/parents")), WithUserPart(server.Url("/data.json")));
    server.Answer("/parents/android/meta.json", meta);
    server.Answer("/data.json",
                  R"({"homepage": {"md5": "m", "path": "img/team.png"}, "cross-promotion": [], "faq": []})");
    // The request itself succeeds, so the failure comes from reading the picture and not from the
    // network.
    server.Answer("/parents/img/team.png", "not a picture");
    server.Break("/shelf/", Fault::HtmlPage);
    server.Break("sweets-level-2.", Fault::FlipBytes);
  }

  static std::string WithUserPart(const std::string& url) {
    return std::string(url).insert(url.find("//") + 2, kUserPart);
  }
  // Of a line that names this address, without the user part.
  int LoggedWith(const std::string& before, const std::string& path, const std::string& after = "") const {
    return Logged(before + server.Url(path) + after);
  }
};

// The card leads to the damaged bundle, and the parents' scene to the refused picture.
TEST_F(AddressesInTheLog, RequestsFailuresAndRefusedDocumentsPicturesAndBundlesShowNoPassword) {
  OpenMenu();
  TapCard("sweets");
  ASSERT_EQ(AwaitAlert(), "NO INTERNET");
  Start("ForParents");
  ASSERT_TRUE(AwaitNetwork([&] { return LoggedWith("The picture at ", "/parents/img/team.png", " is refused") > 0; }));

  // These zeros would also hold for an empty log. The checks below show that the lines naming
  // addresses were in fact written.
  EXPECT_EQ(Logged("s3cret"), 0);
  EXPECT_EQ(Logged("zoe.k"), 0);
  EXPECT_GT(LoggedWith("The shelf's meta document from ", "/shelf/"), 0);
  EXPECT_GT(LoggedWith("The bundle from ", "/cdn/"), 0);
  EXPECT_GT(LoggedWith("DOWNLOADING from ", "/cdn/"), 0);
  EXPECT_GT(LoggedWith("POST ", "/ab/request", " failed"), 0);
  EXPECT_GT(LoggedWith("POST path: ", "/ab/request"), 0);
}

}  // namespace
