#pragma once

// All of these need the services option to have something to download.

// Works the bundle queue by hand.
void BuildBundleTestScene();
// The older manager, with an icon of either size and the wipe button.
void BuildBundleIconsScene();
void BuildBackgroundDownloadScene();
// The start-up variant that fetches the product's bundle.
void BuildBundleIntroScene();

void RegisterBundlesControllerAsset();
