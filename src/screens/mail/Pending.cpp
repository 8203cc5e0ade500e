#include "screens/mail/Mail.h"

namespace vesk {

void MailSceneInit(Node&) {}

}  // namespace vesk
