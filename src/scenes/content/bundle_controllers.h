#pragma once

// For the first scene: the version check, queue, downloader and facade, which then last the whole run.
void AddBundleControllers();
