#pragma once
// Looks at a grid result file that already exists under the name the run will
// write (slot 4) when some grid is active: the file is opened for reading and
// writing with exclusive access on `industrie::rasterbestand` and compared
// with the input and its grids. Its findings are not kept: nras_gev,
// npnt_gev and lrst_kop are 0 and false on return, and the grid loop writes
// the file from its start. A file that another process holds is passed over.
void chk_rst_exist();
