#pragma once

#include "engine/core/object.h"

namespace parents_ui {

// The page templates. What they say is what a parent reads until the content service says otherwise.

engine::Object& BuildHomePage(engine::Object& viewport);
engine::Object& BuildAboutUsPage(engine::Object& viewport);
engine::Object& BuildFaqPage(engine::Object& viewport);
engine::Object& BuildSettingsPage(engine::Object& viewport);
engine::Object& BuildDownloadsPage(engine::Object& viewport);

}  // namespace parents_ui
