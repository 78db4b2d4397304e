#pragma once

// The back button, which the back key presses too.
void BuildLevelBackButton();

// The replay and next buttons of the ending.
void BuildFinalPopup();
