/*
 * Defines the three scene entry functions with bodies that do nothing.
 */
#include "screens/login/Login.h"

namespace vesk {

void loginFirstScenceInit(Node&) {}
void loginIndexScenceInit(Node&) {}
void createNewRoleInit(Node&) {}

}  // namespace vesk
