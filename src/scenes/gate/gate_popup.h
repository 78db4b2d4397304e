#pragma once

// Adds the parental gate, hidden, to the scene that is being built. It outlives the scene.
void AddParentalGate();
