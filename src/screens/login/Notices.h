// The modal notices for a failed link or an ended session. They lie on the running scene and close only by a button.
#pragma once

#include <string>

namespace vesk {

// Of these two only one is open at a time; a further one is dropped.
void showReload();   // the server has ended the session
void showDropped();  // the connection is lost

// Its one button ends the client.
void showCloseAPP(const std::string& text = "网络出现问题,请退出后再试");

}  // namespace vesk
