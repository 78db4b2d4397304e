#pragma once

// Registers every scene, template and settings asset of the game with the running engine.
void RegisterCatalog();

// Registers the catalog and asks for the first scene.
void LaunchGame();
