#pragma once

#include "support/delivery_fixture.h"

// The game with every service on loopback: the packs, the shelf and the parents' content.
class SoakTest : public DeliveryTest {
 protected:
  SoakTest() { Publish(1); }

  // Each edition has other documents, hashes and pictures.
  void Publish(int edition);
};

// How scripts/soak turns the short form of a test into the long one.
int FromEnvironment(const char* name, int fallback);
