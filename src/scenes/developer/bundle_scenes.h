#pragma once

// All of these need the services option to have something to download.

// Works the bundle queue by hand.
void BuildBundleTestScene();
// The older manager, with an icon of either size and the wipe button.
void BuildBundleIconsScene();
// Starts, pauses and stops the filling of the cache with two whole packs.
void BuildBackgroundDownloadScene();
