#pragma once

namespace EngineUtils {
class InitialSettings;
}

// The mascot's intro, and the objects that all later scenes expect.
void BuildFirstScene();

// For another variant of the first scene: the intro's stage, and the game's values for a start-up component.
void AddIntroStage();
void ConfigureStartUp(EngineUtils::InitialSettings& startUp);
