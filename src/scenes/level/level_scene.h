#pragma once

// Registers the scenes of all levels, and hides the files of the packs that are not built in. A bundle brings its
// level's files under the same paths, so one builder serves both.
void RegisterLevels();
