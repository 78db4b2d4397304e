/*
 * Draws the sky of the page nearest the centre at the back and fades that of the second nearest in
 * over it, by their distances from x = 0 in each late update.
 */
#include "menu/gallery/gallery_sky.h"

using namespace engine;

namespace {

float Distance(const GallerySky::PageSky& sky) { return std::abs(sky.page->Position().x); }

}  // namespace

const GallerySky::PageSky* GallerySky::NearestExcept(const PageSky* excluded) const {
  const PageSky* nearest = nullptr;
  for (const PageSky& sky : skies) {
    if (&sky == excluded || !sky.page->IsActiveInHierarchy()) continue;
    if (!nearest || Distance(sky) < Distance(*nearest)) nearest = &sky;
  }
  return nearest;
}

void GallerySky::LateUpdate() {
  const PageSky* nearest = NearestExcept(nullptr);
  if (!nearest) return;
  back->sprite = nearest->sky;

  const PageSky* second = NearestExcept(nearest);
  front->enabled = second != nullptr;
  if (!second) return;
  front->sprite = second->sky;
  // At distances 2 and 6 the front is at 0.25. Midway it is at 0.5, so the two can swap places
  // without a jump.
  front->color.a = Distance(*nearest) / (Distance(*nearest) + Distance(*second));
}
