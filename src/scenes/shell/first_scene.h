#pragma once

namespace EngineUtils {
class InitialSettings;
}

// The mascot's intro, and the objects that all later scenes expect.
void BuildFirstScene();
// Its largest pictures then decode while the window is still opening.
void PreloadFirstScene();

// For another variant of the first scene: the intro's stage, and the game's values for a start-up component.
void AddIntroStage();
void ConfigureStartUp(EngineUtils::InitialSettings& startUp);
