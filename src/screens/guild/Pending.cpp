#include "screens/guild/Guild.h"

namespace vesk {

void enterGuild() {}

}  // namespace vesk
