// A content service that sends more than any page could show: the game takes a bounded share and stays responsive.
#include "engine/render/image.h"
#include "engine/render/outside_picture.h"
#include "engine/store/json.h"
#include "parents/content/documents.h"
#include "parents_test.h"
#include "support/picture_header.h"

using namespace engine;
using namespace testing;
using namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages;

namespace {

constexpr int kHugeSide = 4096;
// A phone's screenshot: taller than the largest square, but with fewer pixels.
constexpr int kScreenshotWidth = 1242;
// This makes 1242 x 2688 = 3,338,496 pixels, fewer than the 4,194,304 of a 2048 square, although
// the height alone is above 2048. A limit on the longer side would refuse it, while a limit on the
// pixel count lets it through.
constexpr int kScreenshotHeight = 2688;
// Must stay longer than kMaxTextBytes, or nothing would be cut. Each letter is one byte, so the
// cut can fall exactly on the limit.
const std::string kEndlessWord(19'000, 'w');

Json Picture(const std::string& name) { return Json::Object{{"md5", "m-" + name}, {"path", "img/" + name}}; }

Json Product(const std::string& icon, const std::string& description, Json::Array attachments = {}) {
  return Json::Object{{"title", "Paint"},
                      {"description", description},
                      {"url", "https://example.org/paint"},
                      {"button_title", "Get Paint"},
                      {"button_icon", "img/" + icon},
                      {"icon_md5", "m-" + icon},
                      {"attachments", std::move(attachments)}};
}

class HostileContentTest : public ParentsTest {
 protected:
  // UseService comes first because it publishes its own document at the same addresses. The
  // Publish at the end then replaces that one, while the answers for team.png and icon.png remain
  // in use.
  HostileContentTest() {
    UseService();
    server.Answer("/parents/img/tall.png", Bitmap(kScreenshotWidth, kScreenshotHeight, {9, 9, 9, 255}).EncodePng());
    Json::Array attachments, products{Product("icon.png", "<size=1000%>" + kEndlessWord)};
    // Forty must exceed kMaxAttachments. Each picture has its own path, so the server's list of
    // requests shows how many the game really wanted.
    for (int i = 0; i < 40; ++i) {
      server.Answer(fmt::format("/parents/img/huge-{}.png", i), PictureHeaderOnly(kHugeSide, kHugeSide));
      attachments.push_back(Picture(fmt::format("huge-{}.png", i)));
    }
    products.push_back(Product("tall.png", "Forty pictures.", std::move(attachments)));
    while (products.size() < 30) products.push_back(Product("icon.png", "More of the same."));
    Json::Array questions{Json::Object{{"question", "Why?"}, {"answer", kEndlessWord}}};
    // Keeps the first question, which a test looks up as "Why?", and adds 199 copies of the
    // second.
    questions.resize(200, Json::Object{{"question", "Why not?"}, {"answer", "Because."}});
    // The homepage holds its picture's md5 and path beside its own title and description, so it
    // starts from the members of a picture.
    Json::Object homepage = Picture("team.png").Members();
    homepage.insert(homepage.end(), {{"title", "Our studio"}, {"description", kEndlessWord}});
    Publish("hostile",
            Json(Json::Object{{"homepage", homepage}, {"cross-promotion", products}, {"faq", questions}}).Dump());
  }

  int PicturesAsked() const { return int(server.Requests("GET", "/parents/img/").size()); }

  // Counts bytes rather than letters, as kMaxTextBytes does.
  static size_t LongestText() {
    size_t longest = 0;
    for (const Text* text : Scenes::FindAll<Text>()) longest = std::max(longest, text->text.size());
    return longest;
  }
};

TEST_F(HostileContentTest, OnlyAFewPicturesAreFetchedAtOnceAndThoseTooLargeAreRefusedByTheirHeader) {
  // Held answers keep the first downloads unfinished, so the number of requests shows how many run
  // at the same time.
  server.Break("/parents/img/", LoopbackServer::Fault::Hold);
  Start("ForParents");
  ASSERT_TRUE(AwaitNetwork([&] { return PicturesAsked() >= 3; }));
  // Reaching three is not enough: these further frames give a fourth request the chance to appear
  // before the exact count is checked.
  for (int frame = 0; frame < 60; ++frame) {
    std::this_thread::yield();
    Step();
  }
  EXPECT_EQ(PicturesAsked(), 3);

  server.Release();
  // Of the forty pictures offered, only this many may be asked for, and each must be refused once.
  const int huge = int(ForParentsData::kMaxAttachments);
  const auto widthOf = [](const char* path) { return int(Named(path).Get<Image>().sprite.Size().x); };
  const std::string tallArrived = "GET Texture response: " + server.Url("/parents/img/tall.png");
  ASSERT_TRUE(
      AwaitNetwork([&] { return Logged("more pixels than a square of 2048") == huge && Logged(tallArrived) == 1; }));
  EXPECT_EQ(Logged("is refused: it is 4096x4096"), huge);
  // As many requests as refusals: a refused picture has not been asked for again.
  EXPECT_EQ(int(server.Requests("GET", "huge-").size()), huge);
  // The icon, asked for with the other pictures, may arrive after the tall one.
  EXPECT_TRUE(
      AwaitNetwork([&] { return widthOf("img/tall.png") == kScreenshotWidth && widthOf("img/icon.png") == 64; }));
  EXPECT_EQ(widthOf("img/tall.png"), kScreenshotWidth);
  EXPECT_EQ(widthOf("img/icon.png"), 64);
}

TEST_F(HostileContentTest, EndlessTextsAreCutAndThePagesStillAnswerTouches) {
  Start("ForParents");
  ASSERT_TRUE(AwaitNetwork([] { return Shows("Get Paint"); }));
  // Equality shows that the long texts were shortened to the limit and not dropped.
  EXPECT_EQ(LongestText(), ForParentsData::kMaxTextBytes);
  Open("About us");
  EXPECT_TRUE(Shows("Our studio"));
  // 600 is the width of team.png as UseService serves it.
  ASSERT_TRUE(AwaitNetwork([] { return Named("about-picture").Get<Image>().sprite.Size().x == 600; }));
  Open("FAQ");
  EXPECT_TRUE(Shows("Why?"));
}

TEST(ParentsDocuments, ARunawayDocumentIsCutShort) {
  // One byte short of the limit, so the two-byte "é" that follows straddles it. A cut at exactly
  // kMaxTextBytes would leave half a letter, hence the expected result is this string without any
  // "é", whether one, two or three were added.
  const std::string nearlyFull(ForParentsData::kMaxTextBytes - 1, 'x');
  const Json picture = Json::Object{{"md5", "m"}, {"path", "img/a.png"}};
  const Json promo = Json::Object{{"title", nearlyFull + "ééé"}, {"attachments", Json::Array(100, picture)}};
  const Json question = Json::Object{{"question", "q"}, {"answer", nearlyFull + "é"}};
  const auto data = ReadDataDocument(Json(Json::Object{
                                              {"homepage", Json::Object{{"description", nearlyFull + "éé"}}},
                                              {"cross-promotion", Json::Array(100, promo)},
                                              {"faq", Json::Array(500, question)},
                                          })
                                         .Dump());
  ASSERT_TRUE(data);
  ASSERT_EQ(data->ProductsData.size(), ForParentsData::kMaxProducts);
  EXPECT_EQ(data->ProductsData[0].Attachments.size(), ForParentsData::kMaxAttachments);
  EXPECT_EQ(data->ProductsData[0].Title, nearlyFull);
  EXPECT_EQ(data->FaqData.size(), ForParentsData::kMaxQuestions);
  EXPECT_EQ(data->FaqData[0].Answer, nearlyFull);
  EXPECT_EQ(data->HomeData->Description, nearlyFull);
}

}  // namespace
