/*
 * Checks that the parser refuses bad input as a whole, that lookups on a parsed value fall back
 * instead of failing, and that Dump gives back the text that was parsed.
 */
#include "engine/store/json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Json, RefusesWhatIsBrokenTooDeepOrTooLong) {
  const std::string texts[] = {
      "",
      "<html>",
      R"({"a":1)",
      "[1] 2",
      "1e999",
      "\"\xff\"",
      std::string(100'000, '[') + std::string(100'000, ']'),
      std::string(Json::kMaxBytes, ' ') + "1",
  };
  for (const std::string& text : texts) EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 20);
  // The greatest depth itself is still allowed.
  EXPECT_TRUE(Json::Parse(std::string(Json::kMaxDepth, '[') + std::string(Json::kMaxDepth, ']')));
}

TEST(Json, WrongTypesAndMissingMembersReadAsTheFallback) {
  // The later "n" wins, and 1e60 fits neither an int nor a float, so both give the fallback.
  // AsStrings skips 2 and null, and an index past the end reads as null, which can be indexed
  // further.
  const Json json = *Json::Parse(R"({"n":1,"n":12,"big":1e60,"Text":"x","list":["a",2,null,"b"]})");
  EXPECT_EQ(json["n"].AsInt(), 12);
  EXPECT_EQ(json["n"].AsString("none"), "none");
  EXPECT_EQ(json["n"].AsText(), "12");
  EXPECT_EQ(json["big"].AsInt(-1), -1);
  EXPECT_EQ(json["big"].AsFloat(-1), -1);
  EXPECT_TRUE(json["text"].IsNull());
  EXPECT_EQ(json.MemberIgnoringCase("text").AsString(), "x");
  EXPECT_EQ(json["list"].AsStrings(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(json["list"][1].AsInt(), 2);
  EXPECT_TRUE(json["list"][9]["deeper"]["still"].Items().empty());
}

TEST(Json, WritesMembersInOrderAndEscapesTexts) {
  const std::string text = R"({"z":[1,-2.5,true,null,{}],"a":{"\"q\"":"é\n"},"time":4102444800,"none":[]})";
  EXPECT_EQ(Json::Parse(text)->Dump(), text);
  // A byte that is not UTF-8 is refused when parsed but replaced by U+FFFD when written, so the
  // output stays valid.
  EXPECT_EQ(Json(Json::Object{{"b", "\xff"}, {"a", Json::Array{"x"}}}).Dump(), "{\"b\":\"\uFFFD\",\"a\":[\"x\"]}");
}

}  // namespace
}  // namespace engine
