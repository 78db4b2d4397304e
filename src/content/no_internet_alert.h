#pragma once

// What the player is told whenever a pack or a level cannot be fetched.
void ShowNoInternetAlert();
