#pragma once

// A developer scene: a level's picture cut into six by Sliced.
void BuildSlicerScene();
