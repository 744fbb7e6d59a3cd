#pragma once
// Clears the stop flag `esc` of the command line.
void setkey();
