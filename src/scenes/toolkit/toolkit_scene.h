#pragma once

// A developer's bench for the toolkit's components, above all those that no screen of the game uses.
void BuildToolkitScene();
