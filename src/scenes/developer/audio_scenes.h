#pragma once

// "AudioTest" starts the menu melody and leads to "GameTest", which switches melodies and plays effects.
void BuildAudioTestScene();
void BuildGameTestScene();
