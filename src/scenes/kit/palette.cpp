/*
 * Looks up a pack's colour by name. An unreadable palette is replaced by an empty Json, and a
 * colour that cannot be parsed is logged and comes back black.
 */
#include "scenes/kit/palette.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/store/json.h"

using namespace engine;

Color PackColor(std::string_view pack, std::string_view name) {
  const Json palette =
      Json::Parse(Resources::LoadText(fmt::format("packs/{}/palette", pack)).value_or("")).value_or(Json());
  const auto color = Color::Parse(palette[name].AsString());
  if (!color) log::Fault("The palette of {} has no colour \"{}\"", pack, name);
  return color.value_or(kBlack);
}
