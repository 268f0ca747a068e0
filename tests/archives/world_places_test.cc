#include "archives/world_places.h"

#include <gtest/gtest.h>

#include <string>

namespace zephon {
namespace {

TEST(WorldPlacesTest, TheTableAsWritten) {
  EXPECT_FALSE(WorldPlaceAt(-39));
  EXPECT_FALSE(WorldPlaceAt(39));
  EXPECT_EQ(WorldPlaceAt(-38)->place, "Isole Samoa Occid.");
  EXPECT_EQ(WorldPlaceAt(-36)->place, WorldPlaceAt(-35)->place);
  EXPECT_EQ(WorldPlaceAt(-3)->longitude, "00");
  const WorldPlace rome = *WorldPlaceAt(0);
  EXPECT_EQ(std::string(rome.place) + std::string(rome.zone) + std::string(rome.longitude) +
                std::string(rome.latitude),
            "Roma-1-.541.55");
  EXPECT_EQ(WorldPlaceAt(2)->place, "Corf\xF9");
  const WorldPlace fiji = *WorldPlaceAt(38);
  EXPECT_EQ(std::string(fiji.place) + " " + std::string(fiji.zone) + " " + std::string(fiji.longitude) + " " +
                std::string(fiji.latitude),
            "Isole Fidji -12 -11.54 -18.08");
}

// Fault guarded: "Instanbul", "Ancorage" and "Kodiac" (and "Tblisi", "Isole Tuamota")
// were misspelt.
TEST(WorldPlacesTest, PlacesAreSpeltRight) {
  const std::pair<int, const char*> places[] = {
      {-34, "Kodiak"}, {-33, "Anchorage"}, {-31, "Isole Tuamotu"}, {4, "Istanbul"}, {9, "Tbilisi"},
      {27, "Shanghai"}};
  for (const auto& [position, name] : places) EXPECT_EQ(std::string(WorldPlaceAt(position)->place), name);
}

// Fault guarded: "Saint John's" (Newfoundland, 3 h 30 min behind Greenwich) had the zone
// 3.50, 3 h 50 min. The zones with minutes, as hours.minutes west positive.
TEST(WorldPlacesTest, ZonesWithMinutes) {
  const std::pair<int, const char*> zones[] = {{-38, "11.30"}, {-15, "3.30"}, {15, "-5.30"}};
  for (const auto& [position, zone] : zones)
    EXPECT_EQ(std::string(WorldPlaceAt(position)->zone), zone) << WorldPlaceAt(position)->place;
}

}  // namespace
}  // namespace zephon
