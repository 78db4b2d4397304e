#pragma once

#include "content/pack.h"
#include "menu/gallery/gallery_sky.h"

// Adds a pack's page to `carousel` and its background, switched off, to the canvas of `sky`.
// The caller sets the level buttons' `_galleryView`.
engine::Object& AddGalleryPage(engine::Object& carousel, GallerySky& sky, Pack pack);
