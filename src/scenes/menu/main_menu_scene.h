#pragma once

// The carousel of packs, with the ways to the parents' area and out of the app.
void BuildMainMenu();
