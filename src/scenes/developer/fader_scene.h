#pragma once

// Tries out the gallery's full-screen fader.
void BuildFaderScene();
