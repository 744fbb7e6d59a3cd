#pragma once
// Whole hours, minutes and seconds of a number of seconds, each truncated.
void minits(double sec, int& ih, int& im, int& is);
