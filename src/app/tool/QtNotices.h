#pragma once

// velmora-tool writes only its own German messages to stderr. Qt's notices (the offscreen
// platform, a missing runtime folder, fonts) are for developers: they appear when the
// environment variable VELMORA_DEBUG is set. Qt's critical and fatal messages always appear.

namespace velmora::tool {

void KeepQtNoticesOutOfStderr();

}  // namespace velmora::tool
