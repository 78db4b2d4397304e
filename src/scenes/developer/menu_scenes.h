#pragma once

// The nine curved pack titles, side by side, in the current language.
void BuildPackTitlesScene();
// The titles as pictures, for the languages that have them, sized by name on the left and by language on the right.
void BuildTitlePicturesScene();
// A bare carousel.
void BuildTestScrollScene();
