#pragma once

void BuildParentsScene();
// The same with what the shipped settings hide: the downloads page and the orientation row.
void BuildParentsDeveloperScene();
