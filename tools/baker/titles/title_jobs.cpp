/*
 * Adds one job per language that draws the pack titles as PNG pictures and writes a text file
 * listing their names. The texts come from the language's catalogue, which is read while the jobs
 * are being added; looking up the terms and drawing wait until a job runs.
 */
#include "titles/title_jobs.h"

#include <glib.h>

#include "picture/svg.h"

namespace baker {
namespace {

struct Language {
  std::string code;
  std::string name;
  // What follows the language's name in the name of the Christmas title.
  std::string christmasSeparator = "-";
};
const Language kLanguages[] = {
    {"en", "English"},       {"ar", "Arabic"},      {"de", "German"},     {"el", "Greek"},
    {"es", "Spanish"},       {"fi", "Finnish"},     {"id", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese", "_"}, {"ko", "Korean", "_"}, {"nb", "Norwegian"},  {"pt", "Portuguese"},
    {"ro", "Romanian"},      {"sl", "Slovenian"},   {"th", "Thai", "_"},  {"tr", "Turkish"},
};

// picture falls back on pack, which must stay declared first because members are initialised in
// that order. For "underwater" the term is "pack-underwater" but the picture's name ends in "sea".
struct Title {
  std::string pack;
  std::string picture = pack;  // The last word of the picture's name.
};
const Title kTitles[] = {{"animals"},     {"sweets"},    {"underwater", "sea"}, {"dinosaurs"}, {"fairytales", "fairy"},
                         {"professions"}, {"halloween"}, {"christmas"},         {"space"}};

std::string Translation(const std::string& catalogue, const std::string& term) {
  // With " = " in the prefix, a term cannot match a longer one that begins the same way.
  // "pack-sweets = Sweets" gives "Sweets", and the first matching line wins.
  const std::string start = term + " = ";
  for (const auto& line : Split(catalogue, '\n')) {
    if (line.starts_with(start)) return line.substr(start.size());
  }
  throw std::runtime_error("the catalogue has no " + term);
}

std::string Lettering(const std::string& text) {
  // GLib allocates the escaped copy, so g_free must release it. Without escaping, a "&" or "<" in
  // a title would break the SVG.
  const std::unique_ptr<char, decltype(&g_free)> escaped(g_markup_escape_text(text.c_str(), -1), g_free);
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1100" height="180">
    <text x="550" y="128" text-anchor="middle" font-family="Noto Sans" font-weight="bold" font-size="110" fill="#5440c4">)";
  return EncodePng(Svg(svg + escaped.get() + "</text></svg>").Render());
}

Files TitlePictures(const Language& language, const std::string& catalogue) {
  Files files;
  std::string list;
  for (const auto& [pack, picture] : kTitles) {
    // Japanese gives "Japanese_title-christmas" but "Japanese-title-sea".
    const std::string name =
        language.name + (pack == "christmas" ? language.christmasSeparator : "-") + "title-" + picture;
    files.push_back({"titles/" + name + ".png", Lettering(Translation(catalogue, "pack-" + pack))});
    list += (list.empty() ? "" : "\n") + name;
  }
  files.push_back({"titles/" + language.code + ".txt", list});
  return files;
}

}  // namespace

void AddTitleJobs(Jobs& jobs, const Path& assets) {
  for (const Language& language : kLanguages) {
    const std::string catalogue = ReadFile(assets / "texts" / (language.code + ".txt"));
    // The function runs after this loop has moved on, so it captures the language and the
    // catalogue by value.
    jobs.push_back({"titles/" + language.code, {Recipe("titles"), Recipe("picture"), catalogue}, [=] {
                      return TitlePictures(language, catalogue);
                    }});
  }
}

}  // namespace baker
