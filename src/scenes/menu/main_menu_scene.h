#pragma once

void BuildMainMenu();
