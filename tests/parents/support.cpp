/*
 * Gives the tests of the parents' area a local content service and the gestures they share.
 * UseService must come before Visit, since it sets the address that the app starts with. Publish
 * serves metadata that leads to one document. Open and Press build on ScrollTo and wait after each
 * tap, so a test can check the result straight away.
 */
#include "engine/core/time.h"
#include "engine/ui/scroll_rect.h"
#include "parents_test.h"

using namespace engine;

void ParentsTest::UseService() {
  settings.services = server.Url();
  const struct {
    // The widths differ, so a test can tell from a sprite's width which picture has arrived.
    const char* name;
    int width, height;
    Color32 color;
  } pictures[] = {{"team.png", 600, 400, {90, 170, 240, 255}},
                  {"a.png", 560, 400, {230, 80, 80, 255}},
                  {"banana.png", 300, 400, {250, 210, 60, 255}},
                  {"icon.png", 64, 64, {255, 255, 255, 255}}};
  for (const auto& [name, width, height, color] : pictures) {
    server.Answer(std::string("/parents/img/") + name, Bitmap(width, height, color).EncodePng());
  }
  Publish("v1", Document());
}

void ParentsTest::Publish(const std::string& hash, const std::string& document) {
  const std::string meta = fmt::format(R"({{"md5": "{}", "root": "{}", "data": "{}"}})", hash, server.Url("/parents"),
                                       server.Url("/parents/data.json"));
  // All flavours get the same metadata and thus the same document; differences between them come
  // from the game.
  for (const char* flavour : {"android", "amazon", "ios"}) {
    server.Answer(fmt::format("/parents/{}/meta.json", flavour), meta);
  }
  server.Answer("/parents/data.json", document);
}

// The title is pasted in as it stands, so it must already be valid inside a JSON string. In the
// raw literal, \" stays as two characters, which is JSON's own escape. The second product also
// lists a picture without an md5 and one with the path "img/..".
std::string ParentsTest::Document(const std::string& aboutTitle) {
  return R"({"homepage": {"title": ")" + aboutTitle + R"(", "md5": "m-team", "path": "img/team.png",
      "description": "Read our <link=\"https://vantoro.example.net/blog\"><u>blog</u></link>, our <link=\"https://friends.example.net\"><u>friends</u></link> or the <link=\"terms\"><u>terms</u></link>."},
    "cross-promotion": [
      {"title": "Paint", "description": "Colour in a hundred pictures.", "url": "https://example.org/paint",
       "button_title": "Get Paint", "button_icon": "img/icon.png", "icon_md5": "m-icon",
       "attachments": [{"md5": "m-a", "path": "img/a.png"}, {"md5": "m-banana", "path": "img/banana.png"}]},
      {"title": "Count along with all the animals of the farm", "url": "https://example.org/count", "button_title": "Get Count",
       "description": "One cow, two pigs, three hens: every animal of the farm wants to be counted, fed and put to bed. A gentle first meeting with the numbers from one to ten, spoken aloud in many languages, with no timers and no wrong answers. Made together with teachers, and tried by their classes.",
       "attachments": [{"md5": "m-a", "path": "img/a.png"}, {"path": "img/no-hash.png"}, {"md5": "m-up", "path": "img/.."}]}],
    "faq": [{"question": "Is it free?", "answer": "Yes."}, {"question": "Is it fun?", "answer": "Very."}]})";
}

void ParentsTest::Visit(const std::string& scene) {
  Start(scene);
  // Well within the ten seconds after which the preloader gives up by itself.
  Time::SetScale(0.01f);
  ASSERT_TRUE(AwaitNetwork([] { return !IsShown("preloader"); }));
  // Back to normal speed, as the waits in the other helpers count on game time.
  Time::SetScale(1);
  Step(5);
}

void ParentsTest::Resize(int width, int height) {
  Screen::Resize(width, height);
  Step(8);
}

void ParentsTest::Open(const std::string& menuItem) {
  // On an upright screen the items are hidden until the panel is opened.
  if (!IsShown(menuItem)) Press(Named("menu-button"));
  Press(Named(menuItem));
}

void ParentsTest::ScrollTo(const Object& object) {
  auto* scroll = object.FindInParents<ScrollRect>();
  // Objects outside a scroll area, such as the menu's, stay where they are.
  if (!scroll) return;
  const Object& viewport = scroll->GetObject();
  const Vec2 inView = viewport.LocalToWorld().Inverse().Point(object.Position());
  // Moves the content by the object's distance from the viewport's origin: at -300, the content
  // goes up by 300. The second that follows lets the scrolling settle.
  scroll->content->anchoredPosition.y -= inView.y;
  StepSeconds(1);
}

void ParentsTest::Press(const Object& object) {
  ScrollTo(object);
  Tap(object);
  StepSeconds(0.5f);
}

void ParentsTest::PressLink(Object& text, const std::string& id) {
  ScrollTo(text);
  const Rect box = text.Rect().LocalRect();
  // Probes the text's box on a grid of 12 units, row by row from its lower left corner, until a
  // point lies on the wanted link.
  for (Vec2 point = box.min; point.y < box.max.y; point.y += 12) {
    for (point.x = box.min.x; point.x < box.max.x; point.x += 12) {
      const auto link = text.Get<Text>().LinkAt(point);
      if (!link || link->id != id) continue;
      // Four units further in, since the first hit may lie right on the link's edge.
      Tap(Camera::Main().WorldToScreen(text.LocalToWorld().Point(point + 4.f)));
      // Outlasts the one-second lock on links, so the next press is not ignored.
      return StepSeconds(1.1f);
    }
  }
  FAIL() << "no link " << id;
}

void ParentsTest::UnfoldEveryQuestion() {
  for (Object* row : Named("questions").Children()) {
    const Object* answer = row->FindChild("answer");
    // Rows already open are skipped, because a press would fold them.
    if (row->IsActiveSelf() && answer && !answer->IsActiveSelf()) Press(*row->FindChild("faq-head"));
  }
}

bool ParentsTest::Shows(std::string_view text) {
  // Compares the whole text, tags included; a part of it does not count.
  return std::ranges::any_of(Scenes::FindAll<Text>(), [&](const Text* label) { return label->text == text; });
}

std::vector<std::string> ParentsTest::NewRequests() {
  // The server's list keeps growing, so _seenRequests marks where the last call stopped. After 5
  // seen of 8, this gives the last 3.
  const auto requests = server.Requests("GET", "/parents");
  std::vector<std::string> paths;
  while (_seenRequests < requests.size()) paths.push_back(requests[_seenRequests++].path);
  return paths;
}
