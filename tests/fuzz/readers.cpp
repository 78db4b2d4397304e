/*
 * Gathers the parsers of outside bytes in one table, each with a name, a function that tells
 * whether the bytes were accepted, and a function that makes sound seeds. The read functions turn
 * a refusal, be it an empty result or the expected exception, into false. Where a format has
 * several documents or types, one entry covers them and accepts what one of the parsers accepts.
 * Both functions may use the engine's settings or resources, so the engine has to run before they
 * are called.
 */
#include "readers.h"

#include <fstream>

#include "content/checksum_list.h"
#include "content/level_data.h"
#include "engine/bundle/bundle_archive.h"
#include "engine/core/resources.h"
#include "engine/core/settings.h"
#include "engine/render/bitmap.h"
#include "engine/text/markup.h"
#include "parents/content/documents.h"
#include "services/ab_test_records.h"
#include "shelf/shelf_documents.h"
#include "shell/audio/stored_form.h"
#include "support/bundle_maker.h"

using namespace engine;
namespace ABTests = VantoroUtils::VTToolkitUtilities::ABTests;
namespace Audio = EngineUtils::SoundManager::Audio;
namespace Pages = VantoroUtils::VTToolkitAppIntegration::ForParents::Pages;
namespace Shelf = EngineUtils::Shelf;

namespace {

using Seeds = std::vector<std::string>;

// Serves as a seed for both the shelf and the parents, whose readers each know a meta document
// beside the one with the content.
constexpr char kMeta[] = R"({"md5":"1f","root":"https://example.net/r","data":"https://example.net/r/data.json"})";
constexpr char kShelfContent[] =
    R"({"badge":"new.png","md5":"2e","apps":[{"bundleId":"net.example.a","title":"A","description":"d","featured_title":"F",)"
    R"("featured_description":"f","icon":"a.png","banner":"b.png","url":"https://example.net","score":3,"countries":["de"]}]})";
constexpr char kParentsData[] =
    R"({"cross-promotion":[{"title":"A","description":"d","url":"https://example.net","button_title":"Get",)"
    R"("attachments":[{"md5":"3d","path":"p/a.png"}]}],"homepage":{"title":"H","description":"<b>h</b>",)"
    R"("attachments":[{"md5":"4c","path":"h.png"}]},"faq":[{"question":"Q","answer":"A"}]})";

// Holds zero bytes, so it must be passed on with its size and not as a C string.
constexpr char kGreyJpeg[] =
    "\xff\xd8\xff\xe0\x00\x10\x4a\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xff\xdb\x00\x43\x00\xff\xff\xff"
    "\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff"
    "\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff"
    "\xff\xff\xff\xff\xff\xff\xc0\x00\x0b\x08\x00\x08\x00\x08\x01\x01\x11\x00\xff\xc4\x00\x14\x00\x01\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\xc4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00\x3f\xff\xd9";

// Catches only the error that the parser is meant to throw. Others pass through and fail the run,
// so a wider `Error` would hide faults.
template <class Error, class Read>
bool Accepts(Read read) {
  try {
    read();
    return true;
  } catch (const Error&) {
    return false;
  }
}

bool ReadBundle(std::string_view bytes) {
  // The archive is opened by path, so the bytes go through a file that each call overwrites.
  const std::filesystem::path file = Settings::Current().dataDir / "input.bundle";
  // The stream is a temporary, closed at the end of this statement, so the archive finds all bytes
  // written.
  std::ofstream(file, std::ios::binary) << bytes;
  return Accepts<BundleError>([&] { BundleArchive(file).Read("levels/a/level.json"); });
}

bool ReadShelf(std::string_view bytes) {
  // Parsed ahead of the `||`, so both parsers see every input, even one that the other accepts.
  const bool isMeta = Shelf::ParseJson<Shelf::MetaJson>(bytes).has_value();
  return Shelf::ParseJson<Shelf::ContentJson>(bytes) || isMeta;
}

bool ReadParents(std::string_view bytes) { return Pages::ReadMetaDocument(bytes) || Pages::ReadDataDocument(bytes); }

bool ReadExperiments(std::string_view bytes) {
  return ABTests::ExperimentResponseData::ParseList(bytes) || ABTests::SuccessResponseData::Parse(bytes);
}

// The bytes don't tell their type, so float is tried when bool refuses them.
bool ReadStoredForm(std::string_view bytes) {
  return Accepts<std::runtime_error>([&] { Audio::FromStoredForm<bool>(std::string(bytes)); }) ||
         Accepts<std::runtime_error>([&] { Audio::FromStoredForm<float>(std::string(bytes)); });
}

// Seeds are made by functions because the table exists before the engine runs, and a level seed is
// read from the resources.
const Reader kReaders[] = {
    {"bundle", ReadBundle,
     [] {
       // The path inside the bundle must be the one ReadBundle asks for, otherwise the sound seed
       // would be refused.
       return Seeds{MakeBundle("a.bundle", "levels/a", {{"levels/a/level.json", std::string(3000, '7')}})};
     }},
    {"level", [](std::string_view bytes) { return ReadLevelData(bytes).has_value(); },
     [] { return Seeds{Resources::Read("levels/animals-level-1/level.json").value()}; }},
    {"checksums", [](std::string_view bytes) { return ReadChecksumList(bytes).has_value(); },
     [] { return Seeds{R"([{"name":"animals-level-1.bundle","crc":"1234"},{"Name":"b","CRC":5}])"}; }},
    {"shelf", ReadShelf,
     [] {
       return Seeds{kMeta, kShelfContent};
     }},
    {"parents", ReadParents,
     [] {
       return Seeds{kMeta, kParentsData};
     }},
    {"experiments", ReadExperiments,
     [] {
       // One seed for each of the two parsers.
       return Seeds{R"([{"experiment_key":"a","variant_key":"b","target":"c"}])",
                    R"({"data":"ok","error":{"code":0}})"};
     }},
    {"markup", [](std::string_view bytes) { return ParseMarkup(bytes, 36), true; },
     [] {
       // Markup has no refusal: its reader answers true whatever comes, so only a crash or an
       // exception counts. The letters take two and three bytes in UTF-8, so cuts and replaced
       // bytes also split characters.
       return Seeds{
           "<b>a</b><i>é</i><br><color=#ff0000>b</color><alpha=#80><size=150%>ก</size><link=\"x\"><u>c</u></link>"};
     }},
    {"storedForm", ReadStoredForm,
     [] {
       return Seeds{Audio::ToStoredForm(true), Audio::ToStoredForm(0.5f)};
     }},
    {"picture", [](std::string_view bytes) { return Bitmap::Decode(bytes).has_value(); },
     [] {
       // One picture for each of two formats. The size leaves out the terminating zero of the
       // literal.
       return Seeds{Bitmap(5, 3, {9, 8, 7, 99}).EncodePng(), std::string(kGreyJpeg, sizeof kGreyJpeg - 1)};
     }},
};

}  // namespace

std::span<const Reader> AllReaders() { return kReaders; }
