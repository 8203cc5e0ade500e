/*
 * Gives gallery entries for the activity pages, each a name with a function that moves the clock,
 * picks the activity and opens the scene.
 */
#include "base/Clock.h"
#include "drive/Gallery.h"
#include "frame/Client.h"
#include "frame/SceneUtil.h"

namespace vesk::gallery {
namespace {

auto page(int activity) {
    // Captured by value, because the function runs after `page` has returned.
    return [activity](Driver& driver) {
        driver.clock().advanceSeconds(2 * kSecondsPerHour);  // to the noon meal
        // Set before the switch, so that the new scene can already read it.
        driver.client().global.activitiesIndex = activity;
        switchScene(scene::kActivities);
        driver.wait(1.5);
    };
}

}  // namespace

Entries Activities() {
    return {
        {"activity_first_pay", page(101)}, {"activity_grow", page(102)},    {"activity_meal", page(103)},
        {"activity_mystery", page(104)},   {"activity_consume", page(201)}, {"activity_pay", page(202)},
        {"activity_dig", page(203)},
    };
}

}  // namespace vesk::gallery
