#pragma once

// The first scene's experiment client, analytics sender and analytics SDK switch.
void AddAppServices();
