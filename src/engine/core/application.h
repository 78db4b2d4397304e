#pragma once

namespace engine::Application {

// Asks the app to end after this frame.
void Quit();
bool IsQuitRequested();
// True while the app is in the background.
bool IsPaused();

}  // namespace engine::Application
