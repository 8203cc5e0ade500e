// The mailbox.
#pragma once

#include "engine/Node.h"

namespace vesk {

void MailSceneInit(Node& parent);

}  // namespace vesk
