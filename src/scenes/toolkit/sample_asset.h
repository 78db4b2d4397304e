#pragma once

// The settings asset "Sample" that the toolkit scene's loader fetches.
void RegisterToolkitSampleAsset();
