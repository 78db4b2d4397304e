#pragma once

// Adds the parental gate, hidden, to the scene that is being built. The first one outlives the scene; one built
// later makes way for it.
void AddParentalGate();
