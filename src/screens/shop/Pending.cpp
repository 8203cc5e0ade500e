#include "screens/shop/Shop.h"

namespace vesk {

void ShopSceneInit(Node&) {}

}  // namespace vesk
