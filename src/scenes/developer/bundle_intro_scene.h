#pragma once

// The start-up variant that fetches the product's bundle; it needs the services option to have something to download.
void BuildBundleIntroScene();
// Names that product for it.
void RegisterBundlesControllerAsset();
