#pragma once
// The listing's tables of what each source (prbron1) and each macro source
// (prmac) gives at the current receiver height, from the per-source results
// of the thread that computed it; each starts on a new page. Single-threaded
// runs only.
void prbron1();
void prmac();
