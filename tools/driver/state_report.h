/*
 * Snapshots of the running engine and its stored preferences, as JSON.
 */
#pragma once

#include "engine/store/json.h"

engine::Json ReportState();
engine::Json ReportPrefs();
