#pragma once
// Every built-up area has a flat roof: the highest node of each of its
// facade segments, and each of their nodes, lies within 0.02 m of the
// highest node of its first segment; else warning 2623 per deviation.
void platte_daken();
