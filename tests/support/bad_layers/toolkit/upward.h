// The layer check must refuse this.
#include "menu/main_menu.h"
