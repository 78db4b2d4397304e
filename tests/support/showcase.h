#pragma once

// Registers and loads "Showcase", a scene with a little of everything the engine does. Its button "tap" counts presses
// in the preference "taps", plays a sound and sends the sprite "fox" on a jump.
void LaunchShowcase();
