#pragma once
// The receiver result file ".WNH" (slot 6).
//
// mode 1: opens the file anew and writes its header (program and version,
//         date and time, the three title lines);
// mode 6: appends the message section, when any message was reported, and
//         closes the file and the scratch file of message lines.
// Any other mode does nothing.
#include <cstdint>

void wr_wnhfil(std::int32_t mode);
