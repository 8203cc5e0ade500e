/*
 * Lists a single picture, taken one second after the launch begins.
 */
#include "drive/Gallery.h"

namespace vesk::gallery {

Entries Launch() {
    return {
        {"launch", [](Driver& driver) { driver.wait(1); }, Start::Launch},
    };
}

}  // namespace vesk::gallery
