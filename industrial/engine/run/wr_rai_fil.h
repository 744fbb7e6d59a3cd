#pragma once
// The receiver-row file ".rai" (slot 7): the levels of the row points.
//
// mode 1: removes an old file of the name and opens it anew with the first
//         72 characters of title line 1; a name that is also a file this
//         run reads or writes is left alone and the file is not opened;
// mode 2: the variant line and the column line of the current variant;
// mode 3: the line of the current receiver `wpi.nr`, through the thread's
//         output of the loops.
// Any other mode does nothing; lines for a file that is not open are
// dropped. One line per row point, never wrapped: all its heights, then per
// height the day, evening and night levels; the column line names them in
// that order.
#include <cstdint>
#include <string>

void wr_rai_fil(std::int32_t mode);

// The line of receiver r for variant isvr.
std::string Raairegel(std::int32_t r);
