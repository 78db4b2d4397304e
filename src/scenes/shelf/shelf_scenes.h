#pragma once

// The maker's other apps, behind the main menu's shelf button and the gate.
void BuildShelfScene();
// The same list as a page for parents, with the installed apps too.
void BuildShelfForParentsScene();
