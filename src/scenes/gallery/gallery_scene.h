/*
 * Builds the sky, the pages and the controls in one call.
 */
#pragma once

void BuildGallery();
